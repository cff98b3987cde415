// The Windows-1252 case table behind ToCapitals, ToSmallLetters and LowerCase.
#include "core/text/LetterCase.h"

#include <gtest/gtest.h>

#include <string>

using namespace lexitile;

namespace {

struct CasePair {
    const char* small;
    const char* capital;
};

// Every kind of letter pair the table holds, as UTF-8.
constexpr CasePair kPairs[] = {
    {"a", "A"},
    {"z", "Z"},
    {"\u00E0", "\u00C0"} /* à À */,
    {"\u00E9", "\u00C9"} /* é É */,
    {"\u00FE", "\u00DE"} /* þ Þ */,
    {"\u00FF", "\u0178"} /* ÿ Ÿ */,
    {"\u0161", "\u0160"} /* š Š */,
    {"\u0153", "\u0152"} /* œ Œ */,
    {"\u017E", "\u017D"} /* ž Ž */,
};

// Characters with no other case in Windows-1252, and some with none in it at all.
constexpr const char* kCaseless[] = {
    "\u00DF" /* ß */,
    "\u00B5" /* µ */,
    "\u00F7" /* ÷ */,
    "\u00D7" /* × */,
    "\u00AA" /* ª */,
    "\u20AC" /* € */,
    "\u0101" /* ā */,
    "\u4E2D",
    "9",
    " ",
    "-",
    "\x81",
    "",
};

}  // namespace

TEST(LetterCase, EachPairTurnsIntoTheOtherCaseBothWays) {
    for (const auto& [small, capital] : kPairs) {
        EXPECT_EQ(ToCapitals(small), capital) << small;
        EXPECT_EQ(ToCapitals(capital), capital) << capital;
        EXPECT_EQ(ToSmallLetters(capital), small) << capital;
        EXPECT_EQ(ToSmallLetters(small), small) << small;
    }
}

TEST(LetterCase, CharactersWithoutACaseStayAsTheyAre) {
    for (const char* text : kCaseless) {
        EXPECT_EQ(ToCapitals(text), text) << text;
        EXPECT_EQ(ToSmallLetters(text), text) << text;
    }
}

TEST(LetterCase, BrokenUtf8IsKeptAndTheLettersAroundItChange) {
    // A lone lead byte, a Latin-1 byte, a stray continuation byte and an overlong form.
    EXPECT_EQ(ToCapitals("a\xC3"), "A\xC3");
    EXPECT_EQ(ToCapitals("caf\xE9 \xC3\xA9"), "CAF\xE9 \xC3\x89");
    EXPECT_EQ(ToSmallLetters("A\x80"
                             "B\xC0\x80\xC3\x89"),
              "a\x80"
              "b\xC0\x80\xC3\xA9");
}

TEST(LetterCase, CapitalisedFirstChangesOnlyTheFirstCharacter) {
    EXPECT_EQ(CapitalisedFirst("\u00E9l\u00E9phant"), "\u00C9l\u00E9phant");
    EXPECT_EQ(CapitalisedFirst("\u00DFa"), "\u00DFa");
    EXPECT_EQ(CapitalisedFirst(""), "");
}

TEST(LetterCase, LowerCaseTouchesOnlyAsciiLetters) {
    EXPECT_EQ(LowerCase("ABC xyz \u00C9\u0178 1-Z"), "abc xyz \u00C9\u0178 1-z");
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const char expected = b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : c;
        EXPECT_EQ(SmallAsciiLetter(c), expected) << b;
    }
}
