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

// Code points U+00C0..U+00FF are looked up in kLatin1 by their offset from U+00C0; everything else
// goes through the switch. For example, U+00E9 gives offset 0x29 (41), which is the tenth entry of
// the third row: "e". A null result means the caller keeps the character as it stands.
const char* folded(char32_t c) {
    // Checking both ends keeps the offset within the table's 64 entries.
    if (c >= 0xC0 && c <= 0xFF)
        return kLatin1[c - 0xC0];
    // Only the code points listed below fold outside the Latin-1 block; any other code point falls
    // to the default and is kept.
    switch (c) {
        case 0x152:
            return "OE";
        case 0x153:
            return "oe";
        case 0x178:
            return "Y";  // the capital of ÿ
        case 0x1E9E:
            return "SS";  // the capital of ß
        // Polish, and the Czech and Slovak letters players of other languages type
        case 0x104:
            return "A";
        case 0x105:
            return "a";
        case 0x106:
        case 0x10C:
            return "C";
        case 0x107:
        case 0x10D:
            return "c";
        case 0x118:
        case 0x11A:
            return "E";
        case 0x119:
        case 0x11B:
            return "e";
        case 0x141:
            return "L";
        case 0x142:
            return "l";
        case 0x143:
        case 0x147:
            return "N";
        case 0x144:
        case 0x148:
            return "n";
        case 0x158:
            return "R";
        case 0x159:
            return "r";
        case 0x15A:
        case 0x160:
            return "S";
        case 0x15B:
        case 0x161:
            return "s";
        case 0x164:
            return "T";
        case 0x165:
            return "t";
        case 0x16E:
            return "U";
        case 0x16F:
            return "u";
        case 0x179:
        case 0x17B:
        case 0x17D:
            return "Z";
        case 0x17A:
        case 0x17C:
        case 0x17E:
            return "z";
        default:
            return nullptr;
    }
}
}  // namespace

// Each folded character's UTF-8 sequence is at least as long as its replacement (two-byte letters
// become one or two bytes, and U+1E9E's three bytes become two), so the output never outgrows the
// input and the reserve is enough.
std::string FoldLatinAccents(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A byte below 0x80 is a whole ASCII character and never folds, so it skips decoding.
        if (lead < 0x80) {
            out += text[i++];
            continue;
        }
        char32_t c = 0;
        // A broken sequence (n == 0) is treated as one byte: it is copied unchanged and the walk
        // resumes at the next byte. A lone 0xC3 at the end of the text, for example, comes out as
        // it went in.
        const std::size_t n = DecodeUtf8(text, i, c);
        const char* plain = n == 0 ? nullptr : folded(c);
        const std::size_t length = n == 0 ? 1 : n;
        if (plain) {
            out += plain;
        } else {
            // A character that does not fold is copied from its original bytes, not re-encoded
            // from c.
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

}  // namespace lexitile
