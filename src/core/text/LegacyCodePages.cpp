// Players' 8-bit code pages: see LegacyCodePages.h.
#include "core/text/LegacyCodePages.h"

#include <array>

#include "core/text/CodePage.h"
#include "core/text/Utf8.h"

namespace lexitile {

namespace {

// Windows-1250, bytes 0x80..0xFF.
constexpr std::array<char32_t, 128> kWindows1250 = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// ISO-8859-2 differs from Windows-1250 only in bytes 0xA0..0xBF (and has controls where
// Windows-1250 has 0x80..0x9F).
constexpr std::array<char32_t, 32> kIso88592High = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E,
    0x0164, 0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E,
    0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C};

char32_t windows1250(unsigned char byte) {
    return byte < 0x80 ? byte : kWindows1250[byte - 0x80];
}

char32_t iso88592(unsigned char byte) {
    return byte >= 0xA0 && byte < 0xC0 ? kIso88592High[byte - 0xA0] : windows1250(byte);
}

char32_t windows1252(unsigned char byte) {
    const char32_t c = Cp1252Character(byte);
    // The five bytes Windows-1252 leaves undefined: nothing a player meant.
    return c >= 0x80 && c < 0xA0 ? kUnreadable : c;
}

// The Latin letters the two central European pages hold beyond ASCII.
bool isLatinLetter(char32_t c) {
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

// Where the two readings differ, ISO-8859-2 is the page when it reads more of those bytes
// as letters: "ras\xB1" is "rasą" there and "ras±" in Windows-1250.
bool readsBetterAsIso88592(std::string_view bytes) {
    int letters = 0;
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte >= 0x80 && byte < 0xA0)
            return false;
        if (byte >= 0xA0 && byte < 0xC0)
            letters += (isLatinLetter(iso88592(byte)) ? 1 : 0) -
                       (isLatinLetter(windows1250(byte)) ? 1 : 0);
    }
    return letters > 0;
}

template <typename Character>
std::string decoded(std::string_view bytes, Character character) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char b : bytes)
        AppendUtf8(out, character(static_cast<unsigned char>(b)));
    return out;
}

}  // namespace

std::string LegacyToUtf8(std::string_view bytes, LegacyCodePage page) {
    if (page == LegacyCodePage::Windows1252)
        return decoded(bytes, windows1252);
    if (readsBetterAsIso88592(bytes))
        return decoded(bytes, iso88592);
    return decoded(bytes, windows1250);
}

}  // namespace lexitile
