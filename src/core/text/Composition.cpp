// Composing accented letters: see Composition.h. ICU knows every letter's composition.
#include "core/text/Composition.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>

#include <algorithm>

#include "core/text/Utf8.h"

namespace lexitile {

namespace {
// Walks the text one character at a time. DecodeUtf8 returning zero marks a broken sequence and
// ends the walk with false; empty text counts as valid.
bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}
}  // namespace

std::string Composed(std::string_view utf8) {
    // Most answers are plain letters, which are composed already.
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; }) ||
        !validUtf8(utf8)) {
        return std::string(utf8);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return std::string(utf8);
    std::string out;
    icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(utf8.size()));
    nfc->normalizeUTF8(0, icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())), sink,
                       nullptr, status);
    // Any ICU failure returns the input unchanged, so a caller never gets partly normalized text.
    return U_FAILURE(status) ? std::string(utf8) : out;
}

}  // namespace lexitile
