// Windows-1252 to UTF-8 and back.
#include "core/text/CodePage.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include "core/text/TextEncoding.h"
#include "core/text/Utf8.h"

namespace lexitile {

namespace {

// Bytes 0x80..0x9F; the five bytes Windows-1252 leaves undefined map to the C1 controls of
// the same value, as Windows itself does, so any byte survives a round trip.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const std::unordered_map<char32_t, unsigned char>& highBytes() {
    static const std::unordered_map<char32_t, unsigned char> map = [] {
        std::unordered_map<char32_t, unsigned char> m;
        for (std::size_t i = 0; i < kHigh.size(); ++i) {
            m[kHigh[i]] = static_cast<unsigned char>(0x80 + i);
        }
        return m;
    }();
    return map;
}

}  // namespace

char32_t Cp1252Character(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : static_cast<char32_t>(byte);
}

int Cp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    const auto& map = highBytes();
    const auto it = map.find(c);
    return it == map.end() ? -1 : it->second;
}

namespace {
// Chat text is mostly ASCII: copy each ASCII run in one piece.
std::size_t asciiRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0x80) == 0)
        ++end;
    return end - from;
}

// Copies ASCII runs whole and hands each other character to convertOne, which appends it
// to out and says how many bytes of in it took.
template <typename ConvertOne>
std::string convertRuns(std::string_view in, std::size_t reserve, ConvertOne convertOne) {
    std::string out;
    out.reserve(reserve);
    std::size_t i = 0;
    while (i < in.size()) {
        const std::size_t run = asciiRun(in, i);
        out.append(in.substr(i, run));
        i += run;
        if (i < in.size())
            i += convertOne(in, i, out);
    }
    return out;
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    return convertRuns(bytes, bytes.size() + bytes.size() / 8,
                       [](std::string_view in, std::size_t i, std::string& out) {
                           AppendUtf8(out, Cp1252Character(static_cast<unsigned char>(in[i])));
                           return std::size_t{1};
                       });
}

std::string Utf8ToCp1252(std::string_view text) {
    return convertRuns(text, text.size(), [](std::string_view in, std::size_t i, std::string& out) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(in, i, c);
        const int byte = length == 0 ? -1 : Cp1252Byte(c);
        out += byte < 0 ? '?' : static_cast<char>(byte);
        return length ? length : std::size_t{1};
    });
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes)
        AppendUtf8(out, static_cast<unsigned char>(b));
    return out;
}

std::string ToLinkText(std::string_view utf8, bool utf8Link) {
    return utf8Link ? std::string(utf8) : Utf8ToCp1252(utf8);
}

std::string FromLinkText(std::string_view bytes, bool utf8Link) {
    if (utf8Link && DetectEncoding(bytes) != TextEncoding::Windows1252)
        return std::string(bytes);
    return Cp1252ToUtf8(bytes);
}

}  // namespace lexitile
