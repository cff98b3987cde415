// Telling a list file's encoding and keeping it: see TextEncoding.h.
#include "core/text/TextEncoding.h"

#include <algorithm>

#include "core/text/CodePage.h"
#include "core/text/Utf8.h"

namespace lexitile {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

// True only when every sequence decodes. Empty input counts as UTF-8.
bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = 0;
        const std::size_t n = DecodeUtf8(bytes, i, c);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

// True when every character decodes and Cp1252Byte gives it a byte (a negative result means there
// is none); broken UTF-8 gives false.
bool hasByteFor(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t n = DecodeUtf8(text, i, c);
        if (n == 0 || Cp1252Byte(c) < 0)
            return false;
        i += n;
    }
    return true;
}
}  // namespace

// Validity is tested before the mark, so a mark followed by broken UTF-8 reads as Windows-1252. An
// empty file is valid and all ASCII, so it comes out as Windows-1252.
TextEncoding DetectEncoding(std::string_view bytes) {
    if (!isUtf8(bytes))
        return TextEncoding::Windows1252;
    if (bytes.starts_with(kByteOrderMark))
        return TextEncoding::Utf8WithMark;
    return isAscii(bytes) ? TextEncoding::Windows1252 : TextEncoding::Utf8;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Windows1252:
            return Cp1252ToUtf8(bytes);
        case TextEncoding::Utf8WithMark:
            // The mark is removed only when it is really there, so a file remembered with one but
            // saved without loses no bytes.
            if (bytes.starts_with(kByteOrderMark))
                bytes.remove_prefix(kByteOrderMark.size());
            break;
        case TextEncoding::Utf8:
            break;
    }
    return std::string(bytes);
}

std::string EncodeText(std::string_view text, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Windows1252:
            return Utf8ToCp1252(text);
        case TextEncoding::Utf8WithMark:
            return std::string(kByteOrderMark) + std::string(text);
        case TextEncoding::Utf8:
            break;
    }
    return std::string(text);
}

// A UTF-8 encoding is never downgraded. A Windows-1252 file is kept only if its encoded bytes
// would be detected as Windows-1252 again. For example, "Ã©" (U+00C3 U+00A9) encodes to C3 A9,
// which is valid UTF-8; a later read would take it as one é, so UTF-8 is chosen instead.
TextEncoding EncodingToKeep(std::string_view text, TextEncoding remembered) {
    if (remembered != TextEncoding::Windows1252)
        return remembered;
    // Checked first, so that Utf8ToCp1252 only sees text that has a byte for every character.
    if (!hasByteFor(text))
        return TextEncoding::Utf8;
    return DetectEncoding(Utf8ToCp1252(text)) == TextEncoding::Windows1252 ? remembered
                                                                           : TextEncoding::Utf8;
}

}  // namespace lexitile
