#include "engines/irc/IrcText.h"

#include "core/text/CodePage.h"
#include "core/text/LegacyCodePages.h"
#include "core/text/Lines.h"
#include "core/text/Utf8.h"

namespace lexitile {

namespace {

std::vector<char32_t> utf8Points(std::string_view utf8) {
    std::vector<char32_t> points;
    points.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t n = DecodeUtf8(utf8, i, c);
        if (n == 0)
            return {};
        points.push_back(c);
        i += n;
    }
    return points;
}

std::vector<char32_t> decode(std::string_view bytes, LegacyCodePage page) {
    std::vector<char32_t> utf8 = utf8Points(bytes);
    if (!utf8.empty() || bytes.empty())
        return utf8;
    // Not UTF-8: the player's program sent its code page, the language's.
    return utf8Points(LegacyToUtf8(bytes, page));
}

bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool isHex(char32_t c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Skips up to `most` characters at points[i] that pass `accept`.
template <typename Accept>
void skip(const std::vector<char32_t>& points, std::size_t& i, std::size_t most, Accept accept) {
    for (std::size_t n = 0; n < most && i < points.size() && accept(points[i]); ++n)
        ++i;
}

// A colour code: foreground, then optionally a comma and background; a comma not followed by
// a colour is text.
template <typename Accept>
void skipColour(const std::vector<char32_t>& points, std::size_t& i, std::size_t width,
                Accept accept) {
    const std::size_t start = i;
    skip(points, i, width, accept);
    if (i == start)
        return;
    if (i + 1 < points.size() && points[i] == ',' && accept(points[i + 1])) {
        ++i;
        skip(points, i, width, accept);
    }
}

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           c == 0x85;
}

}  // namespace

std::string IncomingText(std::string_view bytes, LegacyCodePage page) {
    const std::vector<char32_t> points = decode(bytes, page);
    std::string utf8;
    utf8.reserve(bytes.size());
    for (std::size_t i = 0; i < points.size();) {
        const char32_t c = points[i++];
        if (c == 0x03) {
            skipColour(points, i, 2, isDigit);
        } else if (c == 0x04) {
            skipColour(points, i, 6, isHex);
        } else if (c == '\t') {
            utf8 += ' ';
        } else if (!isControl(c)) {
            AppendUtf8(utf8, c);
        }
    }
    return utf8;
}

std::string_view WithoutCutMark(std::string_view bytes) {
    constexpr std::string_view kCutMark = "[CUT]";
    if (!bytes.ends_with(kCutMark))
        return bytes;
    bytes.remove_suffix(kCutMark.size());
    // The cut falls where the line is full, mostly inside a word: letters and the bytes of
    // accented letters (or of a character cut in two) just before the mark go with it.
    const auto inWord = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    while (!bytes.empty() && inWord(bytes.back()))
        bytes.remove_suffix(1);
    while (!bytes.empty() && bytes.back() == ' ')
        bytes.remove_suffix(1);
    return bytes;
}

std::string OutgoingText(std::string_view utf8) {
    // Bytes that are not UTF-8 are the code page's: the wire takes UTF-8 only.
    return OneLine(FromLinkText(utf8, true));
}

std::vector<std::string> SplitForWire(std::string_view text, std::size_t maxBytes) {
    std::vector<std::string> pieces;
    if (maxBytes < 4)
        maxBytes = 4;  // room for the longest character
    while (text.size() > maxBytes) {
        std::size_t cut = maxBytes;
        while (cut > 0 && IsContinuationByte(text[cut]))
            --cut;
        if (cut == 0)
            cut = maxBytes;  // no character starts here: not UTF-8, cut anywhere
        const std::size_t blank = text.rfind(' ', cut - 1);
        if (blank != std::string_view::npos && blank > maxBytes / 2)
            cut = blank;
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut);
    }
    if (!text.empty())
        pieces.emplace_back(text);
    return pieces;
}

}  // namespace lexitile
