// The Windows-1252 case table and the case functions over UTF-8 text.
#include "core/text/LetterCase.h"

#include <array>
#include <utility>

#include "core/text/CodePage.h"
#include "core/text/Utf8.h"

namespace lexitile {

namespace {

using CaseTable = std::array<unsigned char, 256>;

struct CaseTables {
    CaseTable upper{};  // byte -> its capital, or itself
    CaseTable lower{};  // byte -> its small letter, or itself
};

// Windows-1252 bytes, small letter first.
constexpr CaseTables kCase = [] {
    CaseTables t;
    for (int b = 0; b < 256; ++b) {
        t.upper[b] = static_cast<unsigned char>(b);
        t.lower[b] = static_cast<unsigned char>(b);
    }
    const auto pair = [&t](int small, int capital) {
        t.upper[small] = static_cast<unsigned char>(capital);
        t.lower[capital] = static_cast<unsigned char>(small);
    };
    for (int b = 'a'; b <= 'z'; ++b)
        pair(b, b - 0x20);
    for (int b = 0xE0; b <= 0xFE; ++b) {
        if (b != 0xF7)
            pair(b, b - 0x20);  // à..þ, not the division sign
    }
    pair(0x9A, 0x8A);  // š Š
    pair(0x9C, 0x8C);  // œ Œ
    pair(0x9E, 0x8E);  // ž Ž
    pair(0xFF, 0x9F);  // ÿ Ÿ
    return t;
}();

// The Polish letters Windows-1252 lacks, small letter first: a Polish grid shows them.
constexpr std::pair<char32_t, char32_t> kPolish[] = {{0x105, 0x104}, {0x107, 0x106}, {0x119, 0x118},
                                                     {0x142, 0x141}, {0x144, 0x143}, {0x15B, 0x15A},
                                                     {0x17A, 0x179}, {0x17C, 0x17B}};

char32_t polishCase(char32_t c, bool toCapital) {
    // German's capital sharp s (FUẞ) is ß in small letters; ß has no capital of its own here.
    if (!toCapital && c == 0x1E9E)
        return 0xDF;
    for (const auto& [small, capital] : kPolish) {
        if (c == (toCapital ? small : capital))
            return toCapital ? capital : small;
    }
    return c;
}

// Each character with a Windows-1252 byte goes through the table, and the Polish letters
// through theirs; the rest, and broken UTF-8, is copied as it stands.
std::string mapCase(std::string_view text, const CaseTable& table) {
    const bool toCapital = &table == &kCase.upper;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += static_cast<char>(table[b]);
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        const int byte = Cp1252Byte(c);
        if (byte < 0) {
            AppendUtf8(out, polishCase(c, toCapital));
        } else if (table[static_cast<std::size_t>(byte)] == byte) {
            out.append(text.substr(i, length));
        } else {
            AppendUtf8(out, Cp1252Character(table[static_cast<std::size_t>(byte)]));
        }
        i += length;
    }
    return out;
}

}  // namespace

std::string ToCapitals(std::string_view text) {
    return mapCase(text, kCase.upper);
}

std::string ToSmallLetters(std::string_view text) {
    return mapCase(text, kCase.lower);
}

std::string CapitalisedFirst(std::string_view text) {
    const std::size_t first = FirstCharacterLength(text);
    std::string out = ToCapitals(text.substr(0, first));
    out.append(text.substr(first));
    return out;
}

char SmallAsciiLetter(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 ? static_cast<char>(kCase.lower[b]) : c;
}

char32_t SmallLetterOf(char32_t c) {
    const int byte = Cp1252Byte(c);
    if (byte < 0)
        return polishCase(c, false);
    return Cp1252Character(kCase.lower[static_cast<std::size_t>(byte)]);
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = SmallAsciiLetter(c);
    return out;
}

}  // namespace lexitile
