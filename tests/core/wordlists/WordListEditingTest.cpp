/*
 * Tests the word-list editing handlers AddWordClick and DeleteWordClick, and how they work with
 * WordListClick. Each test sets fields on a Card, calls a handler with the ports of a
 * test::FakeWorld, and then checks the dialog boxes shown, the list items, the word-count caption
 * and the status line. Each AddCase gives the typed text, the starting list, queued Yes/No answers
 * and the round state. Its expected boxes show the order of the checks: length, then letters, then
 * duplicates, then the spell checker. The delete cases first make "quadratic" the chosen word
 * through WordListClick, then change the selection and the round state.
 */
#include "core/game/ChoosingWords.h"
#include "core/wordlists/WordListEditing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/rounds/WordChoice.h"
#include "engines/NuspellEngine.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// Cases are shown by name when a test fails.
template <class Case>
requires requires(const Case& c) {
    // The constraint accepts any case struct with a name member, so AddCase and DeleteCase share
    // this printer; gtest finds it by argument-dependent lookup because the structs live in this
    // same unnamed namespace.
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Expected boxes in the "text|title" form that shown builds, one per check: length, letters,
// duplicate, unknown word and round in progress; the unknown-word box is a Yes/No box, so its
// cases prefix it with "?".
const char* const kLength = "The word does not have nine letters|Can't you count???";
const char* const kLetters =
    "The word contains invalid characters. Only the letters A-Z are allowed.|That's not a word!!!";
const char* const kTwice =
    "The word is already on the list. There's not much sense in having it twice|I beat you to "
    "it!!!";
const char* const kUnknown =
    "The spellchecker does not recognise this word. Do you want to add it anyway?|Spell Check "
    "Error";
const char* const kDuringRound =
    "You cannot add a word while a round is in progress.|Keep your eye on the game.";

// Boxes as "text|title", Yes/No boxes marked with a leading "?".
std::vector<std::string> shown(const test::FakeDialogs& dialogs) {
    // Joining kind, text and title into one string lets a whole sequence of boxes be compared with
    // ElementsAreArray, order included.
    std::vector<std::string> out;
    for (const auto& box : dialogs.boxes)
        out.push_back((box.kind == "yesno" ? "?" : "") + box.text + "|" + box.title);
    return out;
}

// One add scenario: answers are queued Yes/No replies used up by Yes/No boxes, round is copied
// into RoundInProgress, boxes is the expected box sequence and after is the expected list in
// order.
struct AddCase {
    const char* name;
    const char* typed;
    std::vector<std::string> list;
    std::vector<bool> answers;
    // The cases use 1 for a round in progress, which refuses the add, and 0 or -1, which both
    // allow it.
    int round;
    std::vector<std::string> boxes;
    std::vector<std::string> after;
};

class WordListEditingAdd : public testing::TestWithParam<AddCase> {};

// Refusals included, every outcome ends with the status "Ready", and the caption follows the final
// list size: three items give "3 words".
TEST_P(WordListEditingAdd, ChecksInOrderAndAddsInLowerCase) {
    const AddCase& c = GetParam();
    test::FakeWorld world;
    world.ports.spell = &test::AmericanDictionary();
    // One answer is consumed per Yes/No box, so only the unknown-word cases queue any.
    world.dialogs.answers.assign(c.answers.begin(), c.answers.end());
    Card card;
    card.WordList.assign(c.list);
    card.RoundInProgress = c.round;
    card.WordToAdd = c.typed;
    // A status other than "Ready" is set first, so the check below proves the handler wrote it.
    card.statusText = "before";

    AddWordClick(card, world.ports);

    EXPECT_THAT(shown(world.dialogs), ElementsAreArray(c.boxes));
    EXPECT_THAT(card.WordList.items(), ElementsAreArray(c.after));
    EXPECT_EQ(card.WordCount.caption, std::to_string(c.after.size()) + " words");
    EXPECT_EQ(card.statusText, "Ready");
    EXPECT_EQ(card.WordToAdd, c.typed);  // kept, so the host can correct it
}

// The word is trimmed and lowered before the duplicate search, which compares exactly, so a
// hand-typed "Quadratic" on the list is no match. "quixotic" has eight letters and "quadratics"
// ten. The expected lists show the new word in sorted place, e.g. quadratic between abandoner and
// zygospore. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    , WordListEditingAdd,
    testing::Values(
        AddCase{"BlanksAroundAreTrimmed",
                "  quadratic ",
                {"quadratic"},
                {},
                0,
                {kTwice},
                {"quadratic"}},
        AddCase{
            "CapitalsFindTheDuplicate", "QUADRATIC", {"quadratic"}, {}, 0, {kTwice}, {"quadratic"}},
        AddCase{"CapitalsAreAddedInLowerCase",
                "QUADRATIC",
                {"abandoner", "zygospore"},
                {},
                0,
                {},
                {"abandoner", "quadratic", "zygospore"}},
        AddCase{"ABlankIsNoLetter", "ice cream", {}, {}, 0, {kLetters}, {}},
        AddCase{"AnAccentedLetterIsNoLetter", "rôtisseur", {}, {}, 0, {kLetters}, {}},
        AddCase{"LengthIsCheckedBeforeLetters", "quixotic", {}, {}, 0, {kLength}, {}},
        AddCase{"TenLettersAreTooMany", "quadratics", {}, {}, 0, {kLength}, {}},
        AddCase{"AHandEditedCapitalIsNoDuplicate",
                "quadratic",
                {"Quadratic"},
                {},
                0,
                {},
                {"Quadratic", "quadratic"}},
        AddCase{"AnUnknownWordOnYes",
                "qzxwvbnmk",
                {"abandoner"},
                {true},
                0,
                {std::string("?") + kUnknown},
                {"abandoner", "qzxwvbnmk"}},
        AddCase{"AnUnknownWordOnNo",
                "qzxwvbnmk",
                {"abandoner"},
                {false},
                0,
                {std::string("?") + kUnknown},
                {"abandoner"}},
        AddCase{"DuringARound", "quadratic", {"abandoner"}, {}, 1, {kDuringRound}, {"abandoner"}},
        AddCase{"AfterARound", "quadratic", {}, {}, -1, {}, {"quadratic"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The checker sees the lowered text in txtSubmitted. After the No answer, BadSpells holds only the
// rejected word, so its earlier entry is gone.
TEST(WordListEditing, TheCheckerIsAskedAboutTheLowerCaseWordAndItsRejectStays) {
    test::FakeWorld world;
    world.ports.spell = &test::AmericanDictionary();
    // The single false answers the unknown-word question with No.
    world.dialogs.answers = {false};
    Card card;
    card.BadSpells.add("earlier");
    card.WordToAdd = "QZXWVBNMK";
    AddWordClick(card, world.ports);
    EXPECT_EQ(card.txtSubmitted, "qzxwvbnmk");
    EXPECT_THAT(card.BadSpells.items(), ElementsAre("qzxwvbnmk"));
}

TEST(WordListEditing, WithoutAReachableCheckerTheWordIsAddedUnasked) {
    test::TempFolder empty;
    // An engine whose only folder is empty finds no dictionary, so its load fails and no spell
    // question is asked.
    NuspellEngine missing({.folders = {empty.path()}, .preferred = "en_GB"});
    test::FakeWorld world;
    world.ports.spell = &missing;
    Card card;
    card.WordToAdd = "qzxwvbnmk";
    AddWordClick(card, world.ports);
    EXPECT_THAT(world.dialogs.boxes, IsEmpty());
    EXPECT_THAT(card.WordList.items(), ElementsAre("qzxwvbnmk"));
    EXPECT_EQ(card.statusText, "Ready");
    // The caption keeps its plural form for a count of one.
    EXPECT_EQ(card.WordCount.caption, "1 words");
}

// The round start takes the chosen entry out by its index: an added word must not move it.
TEST(WordListEditing, AddingKeepsTheChosenEntry) {
    test::FakeWorld world;
    world.ports.spell = &test::AmericanDictionary();
    Card card;
    card.WordList.assign({"abandoner", "zygospore"});
    card.WordList.setSelectedIndex(1);
    // Selecting index 1 and clicking makes zygospore the chosen entry at ChosenIndex 1;
    // "quadratic" then sorts before it and pushes it to index 2, so both ChosenIndex and the
    // selection must follow it.
    WordListClick(card, world.ports);
    card.WordToAdd = "quadratic";
    AddWordClick(card, world.ports);
    EXPECT_EQ(card.WordList.at(card.ChosenIndex), "zygospore");
    EXPECT_EQ(card.WordList.at(card.WordList.selectedIndex()), "zygospore");
}

// One delete scenario: selected is the index selected just before the delete (-1 for none), and
// chosenCleared tells whether ThisWord, the grid captions and ChosenIndex should end up cleared.
struct DeleteCase {
    const char* name;
    int round;
    int selected;
    std::vector<std::string> boxes;
    std::vector<std::string> after;
    bool chosenCleared;
};

class WordListEditingDelete : public testing::TestWithParam<DeleteCase> {};

TEST_P(WordListEditingDelete, RemovesTheSelectedEntryAndTheChosenWord) {
    const DeleteCase& c = GetParam();
    test::FakeWorld world;
    Card card;
    card.WordList.assign({"abandoner", "quadratic"});
    card.WordList.setSelectedIndex(1);
    WordListClick(card, world.ports);  // quadratic is the chosen word
    card.RoundInProgress = c.round;
    // The selection is moved after the choosing click, so the entry deleted can differ from the
    // chosen word.
    card.WordList.setSelectedIndex(c.selected);

    DeleteWordClick(card, world.ports);

    EXPECT_THAT(shown(world.dialogs), ElementsAreArray(c.boxes));
    EXPECT_THAT(card.WordList.items(), ElementsAreArray(c.after));
    EXPECT_EQ(card.WordCount.caption, std::to_string(c.after.size()) + " words");
    std::string grid;
    // The grid is the nine letter cells' captions joined together, so it holds nine characters
    // while the chosen word is laid out and is empty once cleared.
    for (const auto& cell : card.letter)
        grid += cell.caption;
    if (c.chosenCleared) {
        EXPECT_EQ(card.ThisWord, "");
        EXPECT_EQ(grid, "");
        EXPECT_EQ(card.ChosenIndex, -1);
    } else {
        // The chosen word is held in capitals even though the list holds it in lower case.
        EXPECT_EQ(card.ThisWord, "QUADRATIC");
        EXPECT_EQ(grid.size(), 9u);
        EXPECT_EQ(card.ChosenIndex, 1);
    }
}

// Without a selection nothing happens and no box shows, even during a round. In AfterARound,
// deleting "abandoner" rather than the chosen word still clears the chosen word.
INSTANTIATE_TEST_SUITE_P(
    , WordListEditingDelete,
    testing::Values(
        DeleteCase{"NoSelection", 0, -1, {}, {"abandoner", "quadratic"}, false},
        DeleteCase{"NoSelectionDuringARound", 1, -1, {}, {"abandoner", "quadratic"}, false},
        DeleteCase{"DuringARound",
                   1,
                   1,
                   {"You cannot delete a word while a round is in progress.|Naughty naughty"},
                   {"abandoner", "quadratic"},
                   false},
        DeleteCase{"TheChosenWord", 0, 1, {}, {"abandoner"}, true},
        DeleteCase{"AfterARound", -1, 0, {}, {"quadratic"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
