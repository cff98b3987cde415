#pragma once

// A QR code of a short text (the live page's address, for a phone's camera), made by
// libqrencode: byte mode, error correction M, the smallest version that holds the text.

#include <optional>
#include <string_view>
#include <vector>

namespace lexitile {

struct QrCode {
    int size = 0;            // modules a side
    std::vector<bool> dark;  // size * size, row after row

    bool at(int x, int y) const { return dark[static_cast<std::size_t>(y * size + x)]; }
};

// Nothing when the text is too long for any QR code.
std::optional<QrCode> EncodeQr(std::string_view text);

}  // namespace lexitile
