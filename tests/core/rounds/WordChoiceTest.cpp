/*
 * Tests choosing and jumbling a round's word on a Card, driven through the click handlers with
 * scripted ports. FakeWorld's random port hands out listed values and records each seed; its clock
 * sets the seed and its dialogs record every box. grid() reads the nine letter cells, so each test
 * can check the jumble, a refusal or a cleared grid as a single string. Refusals are checked two
 * ways: unplayable entries are refused in any state, and any change while a round runs is refused
 * with only a box.
 */
#include "core/game/ChoosingWords.h"
#include "core/rounds/WordChoice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/shell/StdRandom.h"
#include "core/text/LetterCase.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

// Joins the captions of the nine letter cells, with "." for an empty cell, so a cleared grid reads
// ".........".
std::string grid(const Card& card) {
    std::string out;
    for (const auto& cell : card.letter)
        out += cell.caption.empty() ? "." : cell.caption;
    return out;
}

// Sorting both sides compares grids as multisets of letters, so repeated letters such as
// PINEAPPLE's three P's must all survive a jumble.
std::string sorted(std::string text) {
    std::sort(text.begin(), text.end());
    return text;
}

class WordChoice : public testing::Test {
protected:
    // Holds two playable words, one in mixed case, and "cat", which is too short to play.
    void SetUp() override { card.WordList.assign({"abandoned", "Pineapple", "cat"}); }
    // The index comes from an exact, case-sensitive match, so callers must pass the entry as it is
    // spelled on the list.
    void select(const std::string& word) {
        const auto& items = card.WordList.items();
        card.WordList.setSelectedIndex(
            static_cast<int>(std::find(items.begin(), items.end(), word) - items.begin()));
    }
    test::FakeWorld world;
    Card card;
};

TEST_F(WordChoice, DrawsThePermutationFromTheClockSeededGeneratorRedrawingTakenNumbers) {
    card.RoundInProgress = -1;
    select("Pineapple");
    world.clock.tod = 4567.25;
    // r = whole part of (x * 9) + 1: 9, 9 again (drawn anew), 1, 5, 1 again, 2, 3, 4, 6, 7, 8.
    world.random.values = {0.95, 0.99, 0.0, 0.5, 0.05, 0.12, 0.23, 0.34, 0.56, 0.67, 0.78};
    // All eleven scripted values are used up (checked below), and the generator is seeded once,
    // with the time of day.
    WordListClick(card, world.ports);
    EXPECT_EQ(card.ThisWord, "PINEAPPLE");
    EXPECT_EQ(grid(card), "EPAINEPPL");  // letters 9, 1, 5, 2, 3, 4, 6, 7, 8 of PINEAPPLE
    EXPECT_THAT(world.random.seeds, ElementsAre(4567.25));
    EXPECT_EQ(card.ChosenIndex, 2);
    EXPECT_EQ(card.RoundInProgress, 0);  // a finished round's word may be replaced
    EXPECT_TRUE(world.random.values.empty());
    EXPECT_TRUE(world.dialogs.boxes.empty());
}

TEST_F(WordChoice, GridHoldsEachLetterOfTheWordAsOftenAsTheWordDoes) {
    // A real generator stands in for the scripted one. The clock moves between clicks, so each
    // rejumble is seeded differently.
    StdRandom random;
    Ports ports{world.dialogs, world.clock, random, world.pump, nullptr};
    select("Pineapple");
    for (int i = 0; i < 20; ++i) {
        world.clock.advance(0.37);
        REjumbleClick(card, ports);
        EXPECT_EQ(sorted(grid(card)), sorted("PINEAPPLE")) << grid(card);
    }
}

TEST_F(WordChoice, EveryLetterPositionReachesTheMiddleCell) {
    StdRandom random;
    Ports ports{world.dialogs, world.clock, random, world.pump, nullptr};
    card.WordList.assign({"abcdefghi"});
    card.WordList.setSelectedIndex(0);
    std::set<std::string> middles;
    // With nine distinct letters, all nine must reach cell 4 within 300 rejumbles. A jumble that
    // keeps some position out of the centre fails this.
    for (int i = 0; i < 300; ++i) {
        world.clock.advance(0.01);
        REjumbleClick(card, ports);
        ASSERT_EQ(sorted(grid(card)), "ABCDEFGHI");
        middles.insert(card.letter[4].caption);
    }
    EXPECT_EQ(middles.size(), 9u);
}

TEST_F(WordChoice, AGeneratorStuckOnOneNumberStillEndsTheJumble) {
    select("abandoned");
    // ABANDONED's fifth letter is D. The others follow in their order (A, B, A, N, O, N, E, D), so
    // a taken number drawn for ever still ends the jumble.
    WordListClick(card, world.ports);    // the fake gives 0.5 for ever: r = 5 every time
    EXPECT_EQ(grid(card), "DABANONED");  // letter 5 first, then the free ones in order
}

// A hand-edited entry the game cannot play is refused, whether clicked or rejumbled: the
// host is told why, and no word is left chosen, so no round can start with the one before.
TEST_F(WordChoice, AnEntryThatCannotBePlayedIsRefusedAndLeavesNoWordChosen) {
    // The entries are too short, non-ASCII, containing a space, and ten letters long. Each is
    // tried after ABANDONED has been chosen, so the refusal is seen to clear a real choice.
    for (const char* entry :
         {"cat", "\u00E9l\u00E9phant", "r\u00F4tisseur", "ice cream", "tenletters"}) {
        card.WordList.assign({"abandoned", entry});
        select("abandoned");
        WordListClick(card, world.ports);
        ASSERT_EQ(card.ThisWord, "ABANDONED");
        // A finished round is set so the refusal seen is the unplayable one, not the mid-round
        // one.
        card.RoundInProgress = -1;
        world.dialogs.boxes.clear();
        select(entry);
        // Both handlers run on the same selection in turn. The rejumble after the refused click
        // must give the same box and leave the same empty state.
        for (auto click : {WordListClick, REjumbleClick}) {
            click(card, world.ports);
            ASSERT_EQ(world.dialogs.boxes.size(), 1u) << entry;
            EXPECT_EQ(world.dialogs.boxes[0].kind, "info");
            EXPECT_EQ(world.dialogs.boxes[0].text,
                      "This entry cannot be shown: a word of this game has nine letters, A to Z "
                      "only. It stays on the list.");
            EXPECT_EQ(world.dialogs.boxes[0].title, "That one won't play!");
            EXPECT_EQ(card.ThisWord, "") << entry;
            EXPECT_EQ(grid(card), ".........") << entry;
            EXPECT_EQ(card.ChosenIndex, -1) << entry;
            EXPECT_EQ(card.RoundInProgress, -1) << entry;
            EXPECT_EQ(card.WordList.count(), 2) << entry;  // it stays on the list
            world.dialogs.boxes.clear();
        }
    }
}

// One mid-round refusal: the command name for the test's name, the handler to call, and the box it
// must show.
struct Refusal {
    const char* command;
    void (*click)(Card&, Ports&);
    const char* text;
    const char* title;
};

// gtest prints the parameter as the command name alone.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.command;
}

class WordChoiceRefusal : public WordChoice, public testing::WithParamInterface<Refusal> {};

TEST_P(WordChoiceRefusal, DuringARoundOnlyTheBoxIsShown) {
    select("abandoned");
    // Nine values, one per letter, jumble ABANDONED once before the round is marked as running.
    world.random.values = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    WordListClick(card, world.ports);
    const std::string before = grid(card);
    card.RoundInProgress = 1;
    select("Pineapple");  // the list's selection moves; the word does not
    // Seeds are cleared so the last check proves the refused click drew nothing.
    world.random.seeds.clear();

    GetParam().click(card, world.ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].kind, "info");
    EXPECT_EQ(world.dialogs.boxes[0].text, GetParam().text);
    EXPECT_EQ(world.dialogs.boxes[0].title, GetParam().title);
    EXPECT_EQ(card.ThisWord, "ABANDONED");
    EXPECT_EQ(grid(card), before);
    EXPECT_EQ(card.ChosenIndex, 0);
    EXPECT_EQ(card.RoundInProgress, 1);
    EXPECT_TRUE(world.random.seeds.empty());
}

const char* const kChoice =
    "You cannot change a word or rejumble it until this round is over. That would be silly!";
const char* const kChoiceTitle = "Are you checking to see if I'm awake?";

INSTANTIATE_TEST_SUITE_P(
    WordChoiceCommands, WordChoiceRefusal,
    testing::Values(Refusal{"WordList", WordListClick, kChoice, kChoiceTitle},
                    Refusal{"REjumble", REjumbleClick, kChoice, kChoiceTitle},
                    Refusal{"RandomWord", RandomWordClick,
                            "You cannot change words while a round is in progress. People would "
                            "get all confused.",
                            "Don't be daft!"}),
    [](const auto& info) { return std::string(info.param.command); });

TEST_F(WordChoice, RandomWordTakesTheWholePartOfTheDrawTimesTheCount) {
    card.WordList.assign({"abandoner", "bacchanal", "cabaletta", "dachshund"});
    // 0.74 × 4 = 2.96, whose whole part 2 picks "cabaletta".
    world.random.values = {0.74};
    RandomWordClick(card, world.ports);
    EXPECT_EQ(card.WordList.selectedIndex(), 2);
    EXPECT_EQ(card.ChosenIndex, 2);
    EXPECT_EQ(card.ThisWord, "CABALETTA");
    EXPECT_EQ(world.random.seeds.size(), 2u);  // the pick, then the jumble
}

TEST_F(WordChoice, RandomWordOnAListOfOneAlwaysPicksIt) {
    card.WordList.assign({"loneliest"});
    // Even 0.999999 × 1 has whole part 0, so the one entry is always picked.
    for (const double x : {0.0, 0.5, 0.999999}) {
        card.WordList.setSelectedIndex(-1);
        world.random.values = {x};
        RandomWordClick(card, world.ports);
        EXPECT_EQ(card.ThisWord, "LONELIEST") << x;
        EXPECT_EQ(card.ChosenIndex, 0) << x;
    }
}

TEST_F(WordChoice, RandomWordOnAnEmptyListDoesNothing) {
    card.WordList.clear();
    // With an empty list the handler returns before seeding, so the leftover word and the
    // finished-round state stay as they are.
    card.RoundInProgress = -1;
    card.ThisWord = "LEFTOVER";
    RandomWordClick(card, world.ports);
    EXPECT_EQ(card.ThisWord, "LEFTOVER");
    EXPECT_EQ(card.RoundInProgress, -1);
    EXPECT_EQ(grid(card), ".........");
    EXPECT_TRUE(world.random.seeds.empty());
    EXPECT_TRUE(world.dialogs.boxes.empty());
}

// The draw runs over the playable entries alone, each as likely as the others.
TEST_F(WordChoice, RandomWordNeverPicksAnEntryThatCannotBePlayed) {
    // Only abandoner, quadratic and zygospore are playable. The draw takes x × 3: 0.34 gives 1.02
    // and 0.66 gives 1.98 (both quadratic), while 0.67 gives 2.01 (zygospore).
    card.WordList.assign({"abandoner", "caf\u00E9", "cat", "quadratic", "tenletters", "zygospore"});
    const std::pair<double, const char*> draws[] = {{0.0, "ABANDONER"},
                                                    {0.34, "QUADRATIC"},
                                                    {0.66, "QUADRATIC"},
                                                    {0.67, "ZYGOSPORE"},
                                                    {0.999999, "ZYGOSPORE"}};
    for (const auto& [x, word] : draws) {
        world.random.values = {x};
        RandomWordClick(card, world.ports);
        EXPECT_EQ(card.ThisWord, word) << x;
        // ChosenIndex points into the full list, not the playable subset: zygospore is entry 5.
        EXPECT_EQ(card.WordList.at(card.ChosenIndex), ToSmallLetters(word)) << x;
    }
    EXPECT_TRUE(world.dialogs.boxes.empty());
}

// A word the card never says is never drawn while another can be; a list of nothing else
// still gives a round.
TEST_F(WordChoice, RandomWordNeverDrawsAWordTheCardNeverSays) {
    test::TempFolder folder;
    card.workingDir = folder.path();
    // neversay.txt in the working folder names cabaletta, one word per CRLF line.
    folder.write("neversay.txt", "cabaletta\r\n");
    card.WordList.assign({"abandoner", "cabaletta", "dachshund"});
    for (const double x : {0.0, 0.4, 0.6, 0.999999}) {
        world.random.values = {x};
        RandomWordClick(card, world.ports);
        EXPECT_NE(card.ThisWord, "CABALETTA") << x;
    }
    // When the never-said word is the only entry, it is still drawn.
    card.WordList.assign({"cabaletta"});
    world.random.values = {0.5};
    RandomWordClick(card, world.ports);
    EXPECT_EQ(card.ThisWord, "CABALETTA");
}

TEST_F(WordChoice, RandomWordOnAListWithNothingPlayableSaysSoAndChoosesNothing) {
    card.WordList.assign({"cat", "r\u00F4tisseur"});
    card.ThisWord = "LEFTOVER";
    // No entry is playable: only the status line changes, and the selection is cleared to -1.
    RandomWordClick(card, world.ports);
    EXPECT_EQ(card.statusText, "No word on the list can be played");
    EXPECT_EQ(card.ThisWord, "LEFTOVER");
    EXPECT_EQ(card.WordList.selectedIndex(), -1);
    EXPECT_TRUE(world.random.seeds.empty());
    EXPECT_TRUE(world.dialogs.boxes.empty());
}

TEST_F(WordChoice, ThisWordAlwaysShowsTheSelectedEntryInCapitals) {
    select("Pineapple");
    card.ThisWord = "typed";
    // ThisWordChange replaces typed text with the selected entry in capitals, or with nothing when
    // no entry is selected.
    ThisWordChange(card);
    EXPECT_EQ(card.ThisWord, "PINEAPPLE");

    card.WordList.setSelectedIndex(-1);
    ThisWordChange(card);
    EXPECT_EQ(card.ThisWord, "");
}

TEST_F(WordChoice, ThisWordKeepsTheRoundsWordWhileARoundRuns) {
    select("abandoned");
    WordListClick(card, world.ports);
    card.RoundInProgress = 1;
    // The entry is removed and the selection moved, yet the round's word must stay shown.
    card.WordList.removeAt(card.ChosenIndex);  // the round start takes the entry out
    select("cat");
    ThisWordChange(card);
    EXPECT_EQ(card.ThisWord, "ABANDONED");
}

TEST(WordChoiceCapitals, UpperCasesAsciiAndWindows1252Letters) {
    // Windows-1252 capitals include Ÿ, Š, Œ and Ž. ß and µ have no capital there, and ÷ is not a
    // letter, so all three stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"abandoned", "ABANDONED"},
        {"MiXeD 12-z", "MIXED 12-Z"},
        {"café naïve", "CAFÉ NAÏVE"},
        {"àþ ÷ ÿ", "ÀÞ ÷ Ÿ"},
        {"šœž", "ŠŒŽ"},
        {"straße µ", "STRAßE µ"},  // no capital of their own in Windows-1252
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ToCapitals(in), out) << in;
}

}  // namespace
