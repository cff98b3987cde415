// Accented Latin letters as plain ones: see LatinFolding.h.
#include "core/text/LatinFolding.h"

#include "core/text/Utf8.h"

namespace lexitile {

namespace {
// What U+00C0 .. U+00FF fold to; null where a character is no accented letter (× ÷ ð þ Ð Þ)
// and stays.
constexpr const char* kLatin1[64] = {
    "A",     "A", "A", "A", "A", "A", "AE", "C",     "E", "E", "E", "E", "I", "I", "I",     "I",
    nullptr, "N", "O", "O", "O", "O", "O",  nullptr, "O", "U", "U", "U", "U", "Y", nullptr, "ss",
    "a",     "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",     "i",
    nullptr, "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", nullptr, "y"};

const char* folded(char32_t c) {
    if (c >= 0xC0 && c <= 0xFF)
        return kLatin1[c - 0xC0];
    switch (c) {
        case 0x152:
            return "OE";
        case 0x153:
            return "oe";
        case 0x178:
            return "Y";  // the capital of ÿ
        default:
            return nullptr;
    }
}
}  // namespace

std::string FoldLatinAccents(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += text[i++];
            continue;
        }
        char32_t c = 0;
        const std::size_t n = DecodeUtf8(text, i, c);
        const char* plain = n == 0 ? nullptr : folded(c);
        const std::size_t length = n == 0 ? 1 : n;
        if (plain) {
            out += plain;
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

}  // namespace lexitile
