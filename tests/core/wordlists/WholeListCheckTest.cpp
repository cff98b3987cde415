/*
 * Tests the whole-list spell check started by SpCkListClick. It asks first; it refuses while
 * RoundInProgress is nonzero and stays silent on an empty list. Otherwise it sends the entries,
 * capitalised, to the spell checker in batches, takes rejected entries off the card and writes
 * them to badspelling.txt in the working folder. A BatchRecorder stands in for the event pump, so
 * each batch placed in txtSubmitted is captured at the card's repaint, while the fake dialogs give
 * answers and record boxes. Other cases cover house lists that judge words themselves, keeping the
 * chosen word in step, an unreachable checker and a rejects file that cannot be written.
 */
#include "core/game/ChoosingWords.h"
#include "core/wordlists/WholeListCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/rounds/WordChoice.h"
#include "data/DefaultWords.h"
#include "engines/NuspellEngine.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace fs = std::filesystem;

namespace {

// Cases are shown by name when a test fails.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
// The requires clause keeps this overload to case structs with a name member; gtest finds it by
// argument-dependent lookup in this unnamed namespace.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The spell checker shows the card before it blocks: the text it is about to check is the
// batch.
class BatchRecorder : public EventPump {
public:
    // Holds a reference, so the card must outlive the recorder.
    explicit BatchRecorder(const Card& card) : card_(card) {}
    // Nothing pending is run, so only repaints are observed.
    void runPending(double) override {}
    // Each repaint records the text in txtSubmitted at that moment as one batch.
    void repaint() override { batches.push_back(card_.txtSubmitted); }
    std::vector<std::string> batches;

private:
    const Card& card_;
};

// Stream extraction splits on any whitespace, so leading or doubled blanks give no empty words.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

class WholeListCheck : public testing::Test {
protected:
    void SetUp() override {
        // The rejects file and the house lists are written here.
        card.workingDir = work.path();
        // A known status text shows whether the check puts it back.
        card.statusText = "Before the check";
    }

    test::TempFolder work;
    test::FakeWorld world;
    Card card;
    // Declared after card because it binds to card while being built, and members are built in
    // declaration order.
    BatchRecorder recorder{card};
    // Unlike world.ports, these send repaints to the recorder and spell checking to the American
    // dictionary; tests choose a word with world.ports and run the check with these.
    Ports ports{world.dialogs, world.clock,   world.random,
                recorder,      &world.client, &test::AmericanDictionary()};
};

// entries is how many default words go in; sizes is the word count expected in each recorded
// batch, in order.
struct Batches {
    const char* name;
    int entries;
    std::vector<std::size_t> sizes;
};

class WholeListCheckBatches : public WholeListCheck, public testing::WithParamInterface<Batches> {};

TEST_P(WholeListCheckBatches, SendEveryEntryOnceCapitalisedInHundreds) {
    const auto defaults = DefaultWords();
    // The first N entries of the default list, in their order.
    std::vector<std::string> entries(defaults.begin(), defaults.begin() + GetParam().entries);
    card.WordList.assign(entries);
    world.dialogs.answers = {true};

    SpCkListClick(card, ports);

    ASSERT_EQ(recorder.batches.size(), GetParam().sizes.size());
    std::vector<std::string> sent;
    for (std::size_t i = 0; i < recorder.batches.size(); ++i) {
        const std::string& text = recorder.batches[i];
        const auto words = wordsOf(text);
        EXPECT_EQ(words.size(), GetParam().sizes[i]) << "batch " << i;
        if (!words.empty()) {
            // A batch with words starts with a blank and joins its words with single blanks.
            EXPECT_EQ(text[0], ' ') << "batch " << i;
        }
        EXPECT_EQ(text.find("  "), std::string::npos);
        sent.insert(sent.end(), words.begin(), words.end());
    }
    // Taken together, the batches hold every entry once, in list order.
    ASSERT_EQ(sent.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string capitalised = entries[i];
        // Capitalising by ASCII arithmetic needs each default entry to start with a lowercase
        // letter a to z.
        capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
        EXPECT_EQ(sent[i], capitalised);
    }
}

// Batches hold up to 100 words: 250 gives 100, 100 and 50; at exactly 200 a third batch is still
// shown, with no words; 1 gives one batch of 1.
INSTANTIATE_TEST_SUITE_P(, WholeListCheckBatches,
                         testing::Values(Batches{"TwoHundredAndFifty", 250, {100, 100, 50}},
                                         Batches{"TwoHundred", 200, {100, 100, 0}},
                                         Batches{"One", 1, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeListCheck, AsksFirstWithTheTenLines) {
    card.WordList.assign({"quadratic"});
    SpCkListClick(card, ports);
    // Only the question is shown; no result box follows.
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].kind, "yesno");
    EXPECT_EQ(world.dialogs.boxes[0].title, "Spell check the entire word list?");
    EXPECT_EQ(
        world.dialogs.boxes[0].text,
        "This procedure will spell check every word on your current wordlist and remove those "
        "words rejected by the spell checker.\r"
        "If the word list is very long then this could take some time and it's not a good idea to "
        "do it while you have a game in progress.\r"
        "You do have the option to spell check your chosen word with the 'Check' button and this "
        "will be much faster and less disruptive if you are in the middle of a game.\r"
        "If you are planning to spell check the default list of 9000 words note the following "
        "please ...\r"
        "    1. The words were all selected from the official Hoyle WordOX dictionary.\r"
        "    2. Despite this your spell checker will reject about one third of them.\r"
        "    3. This program excludes the parent nine letter word from in-game spell checking.\r"
        "    4. Rejected words will be saved in the file 'badspelling.txt' in the same directory "
        "as your game.\r"
        "           You can copy and paste them into Word, run a spell check and add them to your "
        "custom dictionary.\r"
        "Are you sure you want to continue ?");
    // No: nothing is checked.
    EXPECT_THAT(recorder.batches, IsEmpty());
    EXPECT_THAT(card.WordList.items(), ElementsAre("quadratic"));
    // The status text is untouched.
    EXPECT_EQ(card.statusText, "Before the check");
}

// round is put in RoundInProgress; titles lists every box expected, in order.
struct Refused {
    const char* name;
    int round;
    std::vector<std::string> list;
    std::vector<std::string> titles;
};

class WholeListCheckRefused : public WholeListCheck, public testing::WithParamInterface<Refused> {};

TEST_P(WholeListCheckRefused, ChangesNothing) {
    card.RoundInProgress = GetParam().round;
    card.WordList.assign(GetParam().list);
    // A left-over bad spelling must be cleared even when the check is refused.
    card.BadSpells.add("left over");
    // Yes is ready, yet the refusal comes before the question, so only the warning box appears.
    world.dialogs.answers = {true};
    SpCkListClick(card, ports);
    std::vector<std::string> titles;
    for (const auto& box : world.dialogs.boxes)
        titles.push_back(box.title);
    EXPECT_THAT(titles, ElementsAreArray(GetParam().titles));
    // Only the warning carries this text; the empty list shows no box at all.
    if (!titles.empty()) {
        EXPECT_EQ(world.dialogs.boxes[0].text,
                  "This is not something you want to do while you have a games in progress - "
                  "believe me!");
    }
    EXPECT_THAT(recorder.batches, IsEmpty());
    EXPECT_THAT(card.WordList.items(), ElementsAreArray(GetParam().list));
    EXPECT_EQ(card.WordCount.caption, std::to_string(GetParam().list.size()) + " words");
    EXPECT_EQ(card.statusText, "Before the check");
    EXPECT_EQ(card.BadSpells.count(), 0);
}

// Any nonzero RoundInProgress refuses, 1 or -1; 0 with an empty list returns without a box.
INSTANTIATE_TEST_SUITE_P(
    , WholeListCheckRefused,
    testing::Values(Refused{"DuringARound", 1, {"qzxwvbnmk"}, {"Warning, Warning, Warning!!!"}},
                    Refused{"AfterARound", -1, {"qzxwvbnmk"}, {"Warning, Warning, Warning!!!"}},
                    Refused{"EmptyList", 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Made-up words are rejected, one of them first in the list; "PAris" (mixed case) is rejected
// and takes the last entry that is "paris" but for case, which is "paris" itself; the reject
// "qzxwvbnm" of a hand-edited entry with a blank matches no entry.
TEST_F(WholeListCheck, RejectsGoToTheFileAndLeaveTheList) {
    card.WordList.assign({"aaqzxvbnm", "adventure", "beautiful", "chocolate", "ice qzxwvbnm",
                          "kqzxwvbnm", "pAris", "paris", "vegetable", "zzqxwvbnm"});
    // Index 8 is vegetable.
    card.WordList.setSelectedIndex(8);
    WordListClick(card, world.ports);  // vegetable is chosen
    // Set again after choosing, so the check's own effect on the status can be seen.
    card.statusText = "Before the check";
    // This older content must be replaced, not added to.
    work.write("badspelling.txt", "older\r\nrejects\r\n");
    world.dialogs.answers = {true};

    SpCkListClick(card, ports);

    // Only this run's rejects, sorted alphabetically, including the reject taken from "ice
    // qzxwvbnm".
    EXPECT_EQ(work.read("badspelling.txt"),
              "aaqzxvbnm\r\nkqzxwvbnm\r\nparis\r\nqzxwvbnm\r\nzzqxwvbnm\r\n");
    // Six of the ten remain, in their original order.
    EXPECT_THAT(card.WordList.items(), ElementsAre("adventure", "beautiful", "chocolate",
                                                   "ice qzxwvbnm", "pAris", "vegetable"));
    EXPECT_EQ(card.WordCount.caption, "6 words");
    // Selection and chosen index follow vegetable from 8 to 5 as earlier entries leave.
    EXPECT_EQ(card.WordList.at(card.WordList.selectedIndex()), "vegetable");
    EXPECT_EQ(card.WordList.at(card.ChosenIndex), "vegetable");
    // The chosen word keeps its upper case.
    EXPECT_EQ(card.ThisWord, "VEGETABLE");
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);  // no box closes a run with rejects
    EXPECT_EQ(card.statusText, "Before the check");
    // The busy pointer is off at the end.
    EXPECT_FALSE(card.busyPointer);
    // BadSpells is emptied after the run.
    EXPECT_EQ(card.BadSpells.count(), 0);
    // Replaced in one piece: nothing but the file is left in the folder (beside the never-say
    // list that reading the house lists writes the first time).
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(work.path()))
        files.push_back(entry.path().filename().string());
    EXPECT_THAT(files, testing::UnorderedElementsAre("badspelling.txt", "neversay.txt"));
}

// An entry on a house list never reaches the checker: a refused one goes with the rejects,
// an accepted misspelling stays, and the host is told the lists judged them.
TEST_F(WholeListCheck, TheHouseListsJudgeTheirOwnWords) {
    card.WordList.assign({"adventure", "beautiful", "kqzxwvbnm", "zzqxwvbnm"});
    card.house.refused = {"beautiful"};
    // The refused word leaves without the checker being asked; the made-up word named as accepted
    // is kept.
    card.house.accepted = {"kqzxwvbnm"};
    world.dialogs.answers = {true};

    SpCkListClick(card, ports);

    // Only the two entries no house list names are sent, capitalised.
    EXPECT_THAT(recorder.batches, ElementsAre(" Adventure Zzqxwvbnm"));
    EXPECT_EQ(work.read("badspelling.txt"), "beautiful\r\nzzqxwvbnm\r\n");
    EXPECT_THAT(card.WordList.items(), ElementsAre("adventure", "kqzxwvbnm"));
    // The question, then the report on the house lists.
    ASSERT_EQ(world.dialogs.boxes.size(), 2u);
    EXPECT_EQ(world.dialogs.boxes[1].text,
              "The house lists judged words of the list instead of the spell checker: 1 accepted "
              "and kept, 1 refused and taken off with the rejected words.");
}

TEST_F(WholeListCheck, AChosenWordThatIsRejectedIsNoLongerChosen) {
    card.WordList.assign({"adventure", "qzxwvbnmk"});
    card.WordList.setSelectedIndex(1);
    // Choosing the made-up entry sets ThisWord and the letter tiles.
    WordListClick(card, world.ports);
    world.dialogs.answers = {true};
    SpCkListClick(card, ports);
    EXPECT_THAT(card.WordList.items(), ElementsAre("adventure"));
    // Rejecting the chosen entry clears the word, its first tile and the chosen index.
    EXPECT_EQ(card.ThisWord, "");
    EXPECT_EQ(card.letter[0].caption, "");
    EXPECT_EQ(card.ChosenIndex, -1);
}

struct NoRejects {
    const char* name;
    // false swaps in an engine that has no dictionary to load.
    bool checkerReachable;
};

class WholeListCheckNoRejects : public WholeListCheck,
                                public testing::WithParamInterface<NoRejects> {};

TEST_P(WholeListCheckNoRejects, SaysSoAndLeavesAnOlderFile) {
    test::TempFolder empty;
    // The empty folder gives the engine no dictionary; it is built in both cases but used only
    // when the checker is unreachable.
    NuspellEngine missing({.folders = {empty.path()}, .preferred = "en_GB"});
    if (!GetParam().checkerReachable)
        ports.spell = &missing;
    card.busyPointer = true;
    card.WordList.assign({"adventure", "beautiful", "chocolate", "qzxwvbnmk"});
    if (GetParam().checkerReachable)
        card.WordList.removeAt(3);
    const auto before = card.WordList.items();
    work.write("badspelling.txt", "older\r\n");
    world.dialogs.answers = {true};

    SpCkListClick(card, ports);

    ASSERT_EQ(world.dialogs.boxes.size(), 2u);
    EXPECT_EQ(world.dialogs.boxes[1].kind, "info");
    EXPECT_EQ(world.dialogs.boxes[1].text, "No words were rejected.");
    EXPECT_EQ(world.dialogs.boxes[1].title, "Spell check complete");
    // With no rejects, the older file is left as it was.
    EXPECT_EQ(work.read("badspelling.txt"), "older\r\n");
    EXPECT_EQ(card.WordList.items(), before);
    EXPECT_EQ(card.statusText, "Before the check");
    EXPECT_TRUE(card.busyPointer);  // as it was
}

INSTANTIATE_TEST_SUITE_P(, WholeListCheckNoRejects,
                         testing::Values(NoRejects{"AllAccepted", true},
                                         NoRejects{"CheckerUnreachable", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeListCheck, WhenTheRejectsCannotBeWrittenNothingIsRemoved) {
    // A folder in the file's place makes the write fail.
    fs::create_directory(work / "badspelling.txt");
    card.WordList.assign({"adventure", "qzxwvbnmk"});
    world.dialogs.answers = {true};
    SpCkListClick(card, ports);
    // The question, then the failure report with its reason.
    ASSERT_EQ(world.dialogs.boxes.size(), 2u);
    EXPECT_THAT(world.dialogs.boxes[1].text,
                testing::StartsWith("The rejected words could not be written to "
                                    "\"badspelling.txt\" ("));
    // Removal waits on a successful write, so the rejected entry stays.
    EXPECT_THAT(card.WordList.items(), ElementsAre("adventure", "qzxwvbnmk"));
    EXPECT_EQ(card.statusText, "Before the check");
}

}  // namespace
