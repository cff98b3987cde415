// What a grid holds: the tile rules, the real spell checker's verdict, and learned words.
#include "core/possible/PossibleWords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engines/NuspellEngine.h"
#include "support/Dictionaries.h"
#include "support/RuleCases.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Tests PossibleWords, which reads word lists and a learned-words file and then solves a grid:
// list words are kept only when they fit the grid's tiles and the spell checker or the house
// verdicts accept them. Each test builds one from Sources and must see waitReady report Ready
// before calling solve, which returns the words in sorted order and their total points. Verdicts
// given to setHouse override the checker until they are replaced. Words passed to learn are added
// at once, kept in the learned file, and read back by the next instance. With no readable list or
// no working checker, solve returns nothing.
const char* const kAmericanLarge = "/usr/share/dict/american-english-large";
const char* const kBritishLarge = "/usr/share/dict/british-english-large";

class Possible : public testing::Test {
protected:
    // Writes the text as the only list in the temp folder, and names learnedwords.txt beside it as
    // the learned file, which does not have to exist yet.
    PossibleWords::Sources sources(const std::string& listText) {
        folder.write("list.txt", listText);
        return {{folder / "list.txt"}, folder / "learnedwords.txt"};
    }
    test::TempFolder folder;
};

// "trast" is on the list but no word; "latin" is right only as a name; the rest break a tile
// rule or are the worked example's words.
TEST_F(Possible, TheListsOfferAndTheCheckerConfirms) {
    PossibleWords possible(
        sources("rant\nstart\ntart\ntint\ntrast\nLatin\ntatt\nrain\nstartlings\nat\nstarting\n"));
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    // The grid is STARTLING in order, so T is the middle tile and the round's word is the same
    // nine letters.
    const auto solution = possible.solve("STARTLING", "STARTLING", &test::AmericanDictionary());
    ASSERT_TRUE(solution);
    // The nine-letter word is always possible, as the round never checks it.
    EXPECT_THAT(solution->words,
                ElementsAre("rant", "start", "starting", "startling", "tart", "tint"));
    // Worked sum, paired with the sorted words above: rant 4, start 5, starting 8, startling 20,
    // tart 4, tint 4, which makes 45.
    EXPECT_EQ(solution->points, 4 + 5 + 8 + 20 + 4 + 4);
}

TEST_F(Possible, EveryWorkedExampleWordOnTheSystemListsAndNothingThatBreaksATileRule) {
    if (!std::filesystem::exists(kAmericanLarge))
        GTEST_SKIP() << "wamerican-large is not installed";
    PossibleWords possible({{kAmericanLarge, kBritishLarge}, folder / "learnedwords.txt"});
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    const auto solution = possible.solve("STARTLING", "STARTLING", &test::AmericanDictionary());
    ASSERT_TRUE(solution);
    for (const char* word : {"rant", "start", "startling", "tart", "tint"})
        EXPECT_THAT(solution->words, Contains(word));
    for (const char* word : {"tatt", "rain", "startlings", "at", "latin", "trast"})
        EXPECT_THAT(solution->words, Not(Contains(word)));
    const TileSupply supply = TileSupply::FromTiles("STARTLING");
    for (const std::string& word : solution->words) {
        EXPECT_TRUE(supply.fits(word)) << word;
        // The nine-letter word is the only one excused from the checker; every other word must
        // pass both the tile supply and the checker.
        EXPECT_TRUE(word == "startling" || test::AmericanDictionary().check(word)) << word;
    }
    // Requiring more than thirty words catches large lists that loaded but gave almost no
    // candidates.
    EXPECT_GT(solution->words.size(), 30u);
}

// Every word of the rules' table is offered to the solver: it holds exactly the ones a round
// would accept.
TEST_F(Possible, HoldsWhatTheRoundWouldAcceptAndNothingElse) {
    std::string list;
    for (const test::RuleCase& c : test::RuleCases())
        list += std::string(c.word) + "\n";
    PossibleWords possible(sources(list));
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    for (const test::RuleCase& c : test::RuleCases()) {
        // Each rule case brings its own grid and nine-letter word, so a single solver holding
        // every case's word is checked against each grid in turn.
        const auto solution = possible.solve(c.grid, c.nineLetterWord, &test::AmericanDictionary());
        ASSERT_TRUE(solution) << c.name;
        if (c.verdict == Verdict::Accepted) {
            EXPECT_THAT(solution->words, Contains(c.word)) << c.name;
        } else {
            EXPECT_THAT(solution->words, Not(Contains(c.word))) << c.name;
        }
    }
}

// The shared house table: a word is possible exactly when a round would accept it.
class PossibleOrder : public Possible, public testing::WithParamInterface<test::HouseCase> {};

TEST_P(PossibleOrder, HoldsAWordExactlyWhenTheRoundAcceptsIt) {
    const test::HouseCase& c = GetParam();
    PossibleWords possible(sources("tart\ntnrats\nrain\ntatt\nstartling\n"));
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    HouseVerdicts house;
    test::PutOnHouseList(house, c);
    possible.setHouse(house);
    const auto solution = possible.solve("STARTLING", "STARTLING", &test::AmericanDictionary());
    ASSERT_TRUE(solution);
    if (c.verdict == Verdict::Accepted) {
        EXPECT_THAT(solution->words, Contains(c.word));
    } else {
        EXPECT_THAT(solution->words, Not(Contains(c.word)));
    }
}

// The prefix is empty, and each instance is named by HouseCaseName so that a failure names its
// house case.
INSTANTIATE_TEST_SUITE_P(, PossibleOrder, testing::ValuesIn(test::HouseCases()),
                         [](const auto& info) { return test::HouseCaseName(info.param); });

// The host's verdicts rule: a refused word is never possible, an accepted one is wherever its
// letters fit, on no list and refused by the checker though it is.
TEST_F(Possible, TheHostsVerdictsRuleOverTheCheckers) {
    PossibleWords possible(sources("rant\nstart\ntart\n"));
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    HouseVerdicts house;
    house.refused = {"tart"};
    house.accepted = {"tnrats", "rain"};
    possible.setHouse(house);
    const auto solution = possible.solve("STARTLING", "STARTLING", &test::AmericanDictionary());
    ASSERT_TRUE(solution);
    // tart is dropped although it is on the list and the checker accepts it; tnrats appears though
    // it is on no list; rain stays out because it breaks a tile rule.
    EXPECT_THAT(solution->words, ElementsAre("rant", "start", "startling", "tnrats"));
    // Empty verdicts restore the checker's judgement: tart comes back and tnrats goes.
    possible.setHouse({});
    EXPECT_THAT(possible.solve("STARTLING", "STARTLING", &test::AmericanDictionary())->words,
                ElementsAre("rant", "start", "startling", "tart"));
}

TEST_F(Possible, AWordARoundAcceptedBecomesACandidateNowAndInTheNextRun) {
    const PossibleWords::Sources from = sources("rant\nstart\n");
    {
        PossibleWords possible(from);
        ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
        EXPECT_THAT(possible.solve("STARTLING", "STARTLING", &test::AmericanDictionary())->words,
                    ElementsAre("rant", "start", "startling"));
        // rant is already on the list and is not stored again; Tart is stored in lower case.
        possible.learn({"tint", "rant", "Tart"});  // rant is on the list already
        EXPECT_THAT(possible.solve("STARTLING", "STARTLING", &test::AmericanDictionary())->words,
                    ElementsAre("rant", "start", "startling", "tart", "tint"));
    }
    // Read after the first instance is gone: only the two new words are there, in the order they
    // were learned, each ending in CRLF.
    EXPECT_EQ(folder.read("learnedwords.txt"), "tint\r\ntart\r\n");
    PossibleWords nextRun(from);
    ASSERT_EQ(nextRun.waitReady(), PossibleWords::State::Ready);
    EXPECT_THAT(nextRun.solve("STARTLING", "STARTLING", &test::AmericanDictionary())->words,
                ElementsAre("rant", "start", "startling", "tart", "tint"));
}

TEST_F(Possible, NoListsNoSolution) {
    PossibleWords possible({{folder / "missing.txt"}, folder / "learnedwords.txt"});
    EXPECT_EQ(possible.waitReady(), PossibleWords::State::NoLists);
    EXPECT_FALSE(possible.solve("STARTLING", "STARTLING", &test::AmericanDictionary()));
}

TEST_F(Possible, NoSpellCheckerNoSolution) {
    PossibleWords possible(sources("rant\n"));
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    // Pointed at the empty temp folder, this engine finds no en_US dictionary, so solve treats it
    // like a null checker.
    NuspellEngine none({.folders = {folder.path()}, .preferred = "en_US"});
    EXPECT_FALSE(possible.solve("STARTLING", "STARTLING", &none));
    EXPECT_FALSE(possible.solve("STARTLING", "STARTLING", nullptr));
}

}  // namespace
