// Walking UTF-8 a character at a time, broken sequences included.
#include "core/text/Utf8.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lexitile;
using testing::ElementsAreArray;

namespace {

using test::PrintTo;

// The pieces and the count can disagree. A run of stray continuation bytes at the start is a piece
// of its own, yet it counts as no character.
struct SteppingCase {
    const char* name;
    std::string text;
    std::vector<std::string> characters;  // as SplitCharacters cuts them
    std::size_t count;                    // as CharacterCount counts them
};

class Stepping : public testing::TestWithParam<SteppingCase> {};

}  // namespace

// The last two checks tie CharacterBytes to the split. Asking for as many characters as there are
// pieces must cover the whole text. Asking for one must match FirstCharacterLength, which is 0 on
// empty text.
TEST_P(Stepping, CutsAndCountsCharacters) {
    const SteppingCase& c = GetParam();
    EXPECT_THAT(SplitCharacters(c.text), ElementsAreArray(c.characters));
    EXPECT_EQ(CharacterCount(c.text), c.count);
    EXPECT_EQ(FirstCharacterLength(c.text), c.characters.empty() ? 0 : c.characters[0].size());
    EXPECT_EQ(CharacterBytes(c.text, c.characters.size()), c.text.size());
    EXPECT_EQ(CharacterBytes(c.text, 1), FirstCharacterLength(c.text));
}

// Broken input is grouped in three ways. A continuation byte with nothing to continue joins the
// piece before it, even beyond a complete sequence as in C3 A9 A9. A lead byte short of its
// continuations is a piece made of the bytes it has. A Latin-1 byte such as E9 is a one-byte
// piece.
INSTANTIATE_TEST_SUITE_P(
    Utf8, Stepping,
    testing::Values(SteppingCase{"Empty", "", {}, 0}, SteppingCase{"Ascii", "ab", {"a", "b"}, 2},
                    SteppingCase{"TwoThreeAndFourBytes",
                                 "\u00E9\u20AC\U0001F600",
                                 {"\u00E9", "\u20AC", "\U0001F600"},
                                 3},
                    SteppingCase{"StrayContinuationJoinsTheCharacterBefore",
                                 "a\x80\x80"
                                 "b",
                                 {"a\x80\x80", "b"},
                                 2},
                    SteppingCase{"StrayContinuationAtTheStartCountsForNothing",
                                 "\x80\x80"
                                 "a",
                                 {"\x80\x80", "a"},
                                 1},
                    SteppingCase{"LeadByteCutShort",
                                 "\xE2\x82"
                                 "a\xC3",
                                 {"\xE2\x82", "a", "\xC3"},
                                 3},
                    SteppingCase{"Latin1Bytes", "caf\xE9", {"c", "a", "f", "\xE9"}, 4},
                    SteppingCase{
                        "TooManyContinuations", "\xC3\xA9\xA9x", {"\xC3\xA9\xA9", "x"}, 2}),
    [](const auto& info) { return info.param.name; });

// A count beyond the end is held to the text's size, so five characters of "ab" are two bytes.
// NextCharacter from offset 1, inside the two-byte é, goes on to offset 2.
TEST(Utf8, CharacterBytesStopsAtTheEnd) {
    EXPECT_EQ(CharacterBytes("a\u00E9b", 2), 3u);
    EXPECT_EQ(CharacterBytes("ab", 5), 2u);
    EXPECT_EQ(CharacterBytes("ab", 0), 0u);
    EXPECT_EQ(NextCharacter("\u00E9a", 0), 2u);
    EXPECT_EQ(NextCharacter("\u00E9a", 1), 2u);  // from inside a character: to the next one
}

// DecodeUtf8 returns the sequence's length in bytes and sets out to the character. It returns 0
// for any sequence that is not the shortest form of a value up to U+10FFFF outside the surrogates.
TEST(Utf8, DecodeReadsWellFormedSequencesOnly) {
    struct Case {
        std::string text;
        std::size_t length;
        char32_t character;
    };
    const Case cases[] = {
        {"a", 1, U'a'},
        {"\u00E9", 2, U'\u00E9'},
        {"\u20AC", 3, U'\u20AC'},
        {"\U0010FFFF", 4, U'\U0010FFFF'},
        {"\xC0\x80", 0, 0},          // overlong
        {"\xE0\x80\x80", 0, 0},      // overlong
        {"\xED\xA0\x80", 0, 0},      // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},  // beyond U+10FFFF
        {"\xE2\x82", 0, 0},          // cut short
        {"\xC3"
         "a",
         0, 0},          // not continued
        {"\x80", 0, 0},  // a continuation byte alone
        {"\xFF", 0, 0},
    };
    for (const Case& c : cases) {
        char32_t out = 0;
        EXPECT_EQ(DecodeUtf8(c.text, 0, out), c.length) << c.text;
        // Each accepted sequence must encode back to exactly its input bytes. The rejected
        // overlong forms, such as C0 80, would not pass this.
        if (c.length > 0) {
            EXPECT_EQ(out, c.character) << c.text;
            std::string again;
            AppendUtf8(again, out);
            EXPECT_EQ(again, c.text);
        }
    }
}
