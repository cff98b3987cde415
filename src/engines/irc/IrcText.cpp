#include "engines/irc/IrcText.h"

#include "shell/CodePage.h"

namespace lexitile {

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when it is broken.
std::size_t utf8Length(std::string_view text, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        out = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + extra >= text.size()) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    out = c;
    return extra + 1;
}

std::vector<char32_t> decode(std::string_view bytes) {
    std::vector<char32_t> points;
    points.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = 0;
        const std::size_t n = utf8Length(bytes, i, c);
        if (n == 0) {
            // Not UTF-8: the whole text is read as Latin-1, as chat clients do.
            points.assign(bytes.begin(), bytes.end());
            for (auto& p : points) p &= 0xFF;
            return points;
        }
        points.push_back(c);
        i += n;
    }
    return points;
}

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isHex(char32_t c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Skips up to `most` characters at points[i] that pass `accept`.
template <typename Accept>
void skip(const std::vector<char32_t>& points, std::size_t& i, std::size_t most, Accept accept) {
    for (std::size_t n = 0; n < most && i < points.size() && accept(points[i]); ++n) ++i;
}

// A colour code: foreground, then optionally a comma and background; a comma not followed by
// a colour is text.
template <typename Accept>
void skipColour(const std::vector<char32_t>& points, std::size_t& i, std::size_t width,
                Accept accept) {
    const std::size_t start = i;
    skip(points, i, width, accept);
    if (i == start) return;
    if (i + 1 < points.size() && points[i] == ',' && accept(points[i + 1])) {
        ++i;
        skip(points, i, width, accept);
    }
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           c == 0x85;
}

}  // namespace

std::string IncomingText(std::string_view bytes) {
    const std::vector<char32_t> points = decode(bytes);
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
            appendUtf8(utf8, c);
        }
    }
    return Utf8ToCp1252(utf8);
}

std::string OutgoingText(std::string_view cp1252) {
    std::string utf8 = Cp1252ToUtf8(cp1252);
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        if (c == '\0') continue;
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

std::vector<std::string> SplitForWire(std::string_view text, std::size_t maxBytes) {
    std::vector<std::string> pieces;
    if (maxBytes < 4) maxBytes = 4;  // room for the longest character
    while (text.size() > maxBytes) {
        std::size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        const std::size_t blank = text.rfind(' ', cut - 1);
        if (blank != std::string_view::npos && blank > maxBytes / 2) cut = blank;
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut);
    }
    if (!text.empty()) pieces.emplace_back(text);
    return pieces;
}

}  // namespace lexitile
