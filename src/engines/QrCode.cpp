// A QR code of a short text: see QrCode.h.
#include "engines/QrCode.h"

#include <qrencode.h>

#include <memory>
#include <string>

namespace lexitile {

std::optional<QrCode> EncodeQr(std::string_view text) {
    const std::string data(text);
    // Byte mode keeps every character of an address as it is (no case folding).
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> made(
        QRcode_encodeString8bit(data.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!made)
        return std::nullopt;
    QrCode code;
    code.size = made->width;
    code.dark.resize(static_cast<std::size_t>(code.size * code.size));
    for (std::size_t i = 0; i < code.dark.size(); ++i)
        code.dark[i] = (made->data[i] & 1) != 0;  // the lowest bit is the module's colour
    return code;
}

}  // namespace lexitile
