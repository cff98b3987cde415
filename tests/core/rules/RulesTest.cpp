// The game's rules on the shared table: the tile word read from a typed answer, the first
// tile rule it breaks, and the points it scores.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/rules/Judge.h"
#include "core/rules/Points.h"
#include "core/rules/Tiles.h"
#include "core/rules/Verdict.h"
#include "support/Dictionaries.h"
#include "support/RuleCases.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

// Each row of the shared rule table is one instance, and the row's verdict decides which of the
// checks below apply to it.
class Rules : public testing::TestWithParam<test::RuleCase> {};

TEST_P(Rules, ReadTheWordJudgeItsTilesAndScoreIt) {
    const test::RuleCase& c = GetParam();
    // The typed text must yield exactly one tile word of at least two letters, the word the row
    // names; a second word or a missing one fails here.
    EXPECT_THAT(TileWords(c.typed, 2), ElementsAre(c.word));
    const std::optional<Verdict> broken = BrokenRule(TileSupply::FromTiles(c.grid), c.word);
    // A misspelled word breaks no tile rule, since only the dictionary turns it down, so an
    // accepted word and a misspelled one must both leave BrokenRule empty.
    if (c.verdict == Verdict::Accepted || c.verdict == Verdict::Misspelled) {
        EXPECT_EQ(broken, std::nullopt);
    } else {
        EXPECT_EQ(broken, c.verdict);
    }
    if (c.verdict == Verdict::Accepted) {
        EXPECT_EQ(WordPoints(c.word, c.nineLetterWord), c.points);
    }
}

INSTANTIATE_TEST_SUITE_P(, Rules, testing::ValuesIn(test::RuleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The one judging order on the house table, with the real checker; the checker is asked only
// about what the rules, the round's word and the lists left open.
class JudgeOrder : public testing::TestWithParam<test::HouseCase> {};

// The house list is filled from the row, and the checker counts its calls, so the test can tell
// whether Judge reached it.
TEST_P(JudgeOrder, RulesThenTheRoundsWordThenTheListsThenTheChecker) {
    const test::HouseCase& c = GetParam();
    HouseVerdicts house;
    test::PutOnHouseList(house, c);
    const TileSupply tiles = TileSupply::FromTiles("STARTLING");
    int asked = 0;
    const CheckerVerdict checker = [&](std::string_view word) -> std::optional<Verdict> {
        ++asked;
        return test::AmericanDictionary().check(word) ? Verdict::Accepted : Verdict::Misspelled;
    };
    EXPECT_EQ(Judge(c.word, &tiles, "startling", house, checker), c.verdict);
    const std::optional<Verdict> before = DecidedBeforeChecker(c.word, &tiles, "startling", house);
    // DecidedBeforeChecker must agree with Judge: when it already has a verdict the checker was
    // never called, and otherwise it was called exactly once.
    EXPECT_EQ(asked, before ? 0 : 1);
    if (before) {
        EXPECT_EQ(*before, c.verdict);
    }
    // With no checker to ask, what only it could decide is not judged.
    EXPECT_EQ(Judge(c.word, &tiles, "startling", house, nullptr),
              before.value_or(Verdict::NotJudged));
}

INSTANTIATE_TEST_SUITE_P(, JudgeOrder, testing::ValuesIn(test::HouseCases()),
                         [](const auto& info) { return test::HouseCaseName(info.param); });

// Three to nine letters, each a small letter of the plain alphabet: two letters, ten letters, a
// capital, or a letter outside that alphabet all fail.
TEST(AnswerWord, ThreeToNineSmallTileLetters) {
    EXPECT_FALSE(IsAnswerWord("at"));
    EXPECT_TRUE(IsAnswerWord("tar"));
    EXPECT_TRUE(IsAnswerWord("startling"));
    EXPECT_FALSE(IsAnswerWord("startlings"));
    EXPECT_FALSE(IsAnswerWord("Tart"));
    EXPECT_FALSE(IsAnswerWord("t\xC3\xA4r"));  // no tile of the plain alphabet
}

TEST(TileWords, SplitAtEveryOtherCharacterAndKeepTheLongEnough) {
    // Words are split at anything not a letter, put in small letters, kept when at least as long
    // as the minimum, and returned sorted with duplicates kept: Tart, start and TART come back as
    // start, tart, tart.
    EXPECT_THAT(TileWords("Tart at a start, TART", 3), ElementsAre("start", "tart", "tart"));
    // Digits split too, so 42x leaves x, which is dropped as shorter than two; the accented letter
    // and the ligature fold to the plain letters of cafe and oeuvre.
    EXPECT_THAT(TileWords("caf\xC3\xA9-au-lait 42x \xC5\x93uvre", 2),
                ElementsAre("au", "cafe", "lait", "oeuvre"));
    EXPECT_THAT(TileWords("  ,;  ", 1), testing::IsEmpty());
}

// With a '?' in the middle square, within still takes star as drawn from the grid's letters, fits
// does not, and the rule reported is MiddleLetter.
TEST(TileSupply, AGridWithoutAMiddleLetterFitsNothing) {
    const TileSupply supply = TileSupply::FromTiles("STAR?LING");
    EXPECT_FALSE(supply.fits("star"));
    EXPECT_TRUE(supply.within("star"));
    EXPECT_EQ(BrokenRule(supply, "star"), Verdict::MiddleLetter);
}

TEST(Verdicts, AreKeptByTheirTextsAndOnlyAcceptedIsAccepted) {
    const std::pair<Verdict, const char*> texts[] = {{Verdict::Accepted, "accepted"},
                                                     {Verdict::Misspelled, "misspelled"},
                                                     {Verdict::Length, "length"},
                                                     {Verdict::MiddleLetter, "middle letter"},
                                                     {Verdict::LetterSupply, "letter supply"},
                                                     {Verdict::NotJudged, "not judged"}};
    for (const auto& [verdict, text] : texts) {
        EXPECT_EQ(VerdictText(verdict), text);
        EXPECT_EQ(IsAccepted(text), verdict == Verdict::Accepted) << text;
    }
}

}  // namespace
