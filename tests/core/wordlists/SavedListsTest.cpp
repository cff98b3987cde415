/*
 * Drives the card's saved-lists panel through its click and key handlers, using a temporary
 * working folder and fake ports that record each dialog box and give scripted yes/no answers. A
 * mode handler (Save, Open or Delete) opens the panel, sets its button caption and fills the file
 * list from the folder's .nlw files. The name in fname then decides which file the button or a key
 * acts on. The tests check the bytes on disk, the card's word list and count caption, whether the
 * panel stays visible, and every box shown, including refused names that would leave the folder
 * and failed reads or writes.
 */
#include "core/wordlists/SavedLists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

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
// The requires clause limits this overload to types with a name member; gtest finds it by
// argument-dependent lookup because the case structs share this unnamed namespace.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class SavedLists : public testing::Test {
protected:
    void SetUp() override {
        // Every file the tests write, list or delete lives in this temporary folder.
        card.workingDir = work.path();
        // The panel is expected to cover exactly these card dimensions.
        card.width = 3120;
        card.height = 6000;
        // The capital in Quadratic shows that saving lowercases, and that a refused or failed
        // action leaves the list as it was.
        card.WordList.assign({"abandoner", "Quadratic", "zygospore"});
    }

    // Opens the panel in a mode, names a list and runs the panel's button.
    void act(void (*mode)(Card&), const std::string& name) {
        // The mode runs first because opening the panel clears fname; a name set before it would
        // be lost.
        mode(card);
        card.fname = name;
        // One button handler serves all three modes; the mode set just above decides what it does.
        SavewordsClick(card, world.ports);
    }

    test::TempFolder work;
    test::FakeWorld world;
    Card card;
};

// open is the handler that puts the panel in this mode, caption the text its button must then
// show.
struct Mode {
    const char* name;
    void (*open)(Card&);
    const char* caption;
};

class SavedListsPanel : public SavedLists, public testing::WithParamInterface<Mode> {};

TEST_P(SavedListsPanel, CoversTheCardWithTheSavedLists) {
    work.write("spring.nlw", "");
    work.write("autumn.nlw", "");
    work.write("usedwords.nlw", "");
    // These are decoys: only regular files ending exactly in .nlw are listed, so notes.txt,
    // spring.nlw.bak and the folder folder.nlw stay out.
    work.write("notes.txt", "");
    work.write("spring.nlw.bak", "");
    fs::create_directory(work / "folder.nlw");
    // A name typed beforehand is cleared when the panel opens, whatever the mode.
    card.fname = "typed before";
    GetParam().open(card);
    EXPECT_EQ(card.savewords.caption, GetParam().caption);
    EXPECT_TRUE(card.filePict.visible);
    EXPECT_EQ(card.filePict.width, 3120);
    EXPECT_EQ(card.filePict.height, 6000);
    // Listed alphabetically, not in the order the files were written.
    EXPECT_THAT(card.filelist.items(), ElementsAre("autumn.nlw", "spring.nlw", "usedwords.nlw"));
    EXPECT_EQ(card.fname, "");
}

// Each mode opens the same panel; the lambda turns the case name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(, SavedListsPanel,
                         testing::Values(Mode{"Save", &SavelistClick, "Save"},
                                         Mode{"Open", &OpenlistClick, "Open"},
                                         Mode{"Delete", &DeletewordsClick, "Delete"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedLists, SaveWritesTheListInLowerCaseAndOpenBringsItBack) {
    act(&SavelistClick, "spring");
    // Every entry ends in CR LF, the last one too, and Quadratic is stored lowercased.
    EXPECT_EQ(work.read("spring.nlw"), "abandoner\r\nquadratic\r\nzygospore\r\n");
    EXPECT_TRUE(card.filePict.visible);
    // Saving keeps the panel open, lists the folder again and clears the name for the next action.
    EXPECT_THAT(card.filelist.items(), ElementsAre("spring.nlw"));
    EXPECT_EQ(card.fname, "");

    card.WordList.assign({"other"});
    // Opening replaces the list but must leave the round's chosen word alone.
    card.ThisWord = "OTHERWORD";
    act(&OpenlistClick, "spring");
    EXPECT_THAT(card.WordList.items(), ElementsAre("abandoner", "quadratic", "zygospore"));
    // The count caption is refreshed from the loaded list.
    EXPECT_EQ(card.WordCount.caption, "3 words");
    EXPECT_FALSE(card.filePict.visible);
    EXPECT_EQ(card.ThisWord, "OTHERWORD");
    EXPECT_THAT(world.dialogs.boxes, IsEmpty());
}

TEST_F(SavedLists, SavingAnEmptyListMakesAnEmptyFile) {
    card.WordList.clear();
    // An empty list still creates the file, with zero bytes rather than a lone line break.
    act(&SavelistClick, "nothing");
    ASSERT_TRUE(fs::exists(work / "nothing.nlw"));
    EXPECT_EQ(work.read("nothing.nlw"), "");
}

TEST_F(SavedLists, SaveWithoutANameAsksForOne) {
    // A name of blanks counts as no name at all.
    act(&SavelistClick, "  ");
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].kind, "info");
    EXPECT_EQ(world.dialogs.boxes[0].text, "Please enter a file name");
    EXPECT_EQ(world.dialogs.boxes[0].title, "A file name would be nice.");
    // Nothing is written, so the listing stays empty.
    EXPECT_THAT(card.filelist.items(), IsEmpty());
}

// One overwrite case: the scripted answer, and the bytes the file must hold afterwards.
struct Overwrite {
    const char* name;
    bool yes;
    const char* after;
};

class SavedListsOverwrite : public SavedLists, public testing::WithParamInterface<Overwrite> {};

TEST_P(SavedListsOverwrite, AsksFirst) {
    work.write("spring.nlw", "old\r\nlist\r\n");
    // The single scripted answer goes to the yes/no question about the existing file.
    world.dialogs.answers = {GetParam().yes};
    act(&SavelistClick, "spring");
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].kind, "yesno");
    EXPECT_EQ(world.dialogs.boxes[0].text, "Do you want to overwrite the existing file?");
    EXPECT_EQ(world.dialogs.boxes[0].title, "File already exits.");
    // No keeps the old bytes; Yes replaces them all with the card's list.
    EXPECT_EQ(work.read("spring.nlw"), GetParam().after);
    // The name is cleared whichever answer is given.
    EXPECT_EQ(card.fname, "");
}

INSTANTIATE_TEST_SUITE_P(, SavedListsOverwrite,
                         testing::Values(Overwrite{"No", false, "old\r\nlist\r\n"},
                                         Overwrite{"Yes", true,
                                                   "abandoner\r\nquadratic\r\nzygospore\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One opened file: its name on disk, its raw bytes, and the list expected on the card.
struct Opened {
    const char* name;
    const char* file;
    const char* bytes;
    std::vector<std::string> list;
};

class SavedListsOpen : public SavedLists, public testing::WithParamInterface<Opened> {};

TEST_P(SavedListsOpen, TakesOnlyTheNineCharacterEntriesInLowerCase) {
    const Opened& c = GetParam();
    work.write(c.file, c.bytes);
    // The stem drops .nlw, because a typed name never carries the extension.
    act(&OpenlistClick, fs::path(c.file).stem().string());
    EXPECT_THAT(card.WordList.items(), ElementsAreArray(c.list));
    EXPECT_EQ(card.WordCount.caption, std::to_string(c.list.size()) + " words");
    // A successful open hides the panel.
    EXPECT_FALSE(card.filePict.visible);
}

// Opening trims blanks, lowercases, keeps only lines of exactly nine characters and sorts the
// result. A blank inside counts as a character, so "ice cream" is kept though it cannot be played.
// In MixedLengths quadratic is first in the file but last on the card. Characters are counted
// after decoding, so the eleven UTF-8 bytes of Utf8Entry still make nine, and a lone LF ends a
// line just as CR LF does.
INSTANTIATE_TEST_SUITE_P(
    , SavedListsOpen,
    testing::Values(
        Opened{"MixedLengths",
               "mixed.nlw",
               "  QUADRATIC  \r\nshort\r\nabandoner\r\ntenletters\r\n\r\nice cream\r\n",
               {"abandoner", "ice cream", "quadratic"}},
        Opened{"NoNineLetterLine", "short.nlw", "cat\r\ndog\r\nelephants!\r\n", {}},
        Opened{"EmptyFile", "empty.nlw", "", {}},
        // Windows-1252 on disk: one byte, one character.
        Opened{"AccentedEntry", "accents.nlw", "R\xD4TISSEUR\r\n", {"r\u00f4tisseur"}},
        // Saved by a modern editor: UTF-8, with or without a byte order mark.
        Opened{"Utf8Entry", "utf8.nlw", "CAF\xC3\x89T\xC3\x89RIA\r\n", {"caf\u00e9t\u00e9ria"}},
        Opened{"Utf8WithMark",
               "mark.nlw",
               "\xEF\xBB\xBFquadratic\r\nabandoner\r\n",
               {"abandoner", "quadratic"}},
        Opened{"UsedWords",
               "usedwords.nlw",
               "QUADRATIC\nZYGOSPORE\r\nABANDONER\r\n",
               {"abandoner", "quadratic", "zygospore"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedLists, OpeningAListWithEntriesThatCannotBePlayedTellsHowMany) {
    // Two of the four cannot be played: the entry with a blank and the one with an accented letter
    // in the code page.
    work.write("mixed.nlw", "abandoner\r\nice cream\r\nr\xF4tisseur\r\nquadratic\r\n");
    act(&OpenlistClick, "mixed");
    // All four entries are loaded; only the box reports the two.
    EXPECT_EQ(card.WordCount.caption, "4 words");
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].text,
              "2 entries of the word list are not nine-letter words; they cannot be played");
}

// One save case: bytes is what the file must hold afterwards, and reading it back must give list
// again.
struct Saved {
    const char* name;
    const char* before;  // the file saved over; nullptr: a new file
    std::vector<std::string> list;
    std::string bytes;
};

class SavedListsEncoding : public SavedLists, public testing::WithParamInterface<Saved> {};

// A list saved over keeps its file's encoding; a new one is in the code page unless its words
// need UTF-8.
TEST_P(SavedListsEncoding, SaveWritesTheEncodingTheFileHad) {
    const Saved& c = GetParam();
    if (c.before)
        work.write("mine.nlw", c.before);
    // Answers the overwrite question when a file exists before the save; for a new file that
    // question is never asked.
    world.dialogs.answers = {true};
    card.WordList.assign(c.list);
    act(&SavelistClick, "mine");
    EXPECT_EQ(work.read("mine.nlw"), c.bytes);
    card.WordList.clear();
    // Reopening must decode whatever encoding was written and give back the same list.
    act(&OpenlistClick, "mine");
    EXPECT_THAT(card.WordList.items(), ElementsAreArray(c.list));
}

// OverUtf8 stays UTF-8 though every letter would fit the code page, OverUtf8WithMark keeps its
// mark though the new entry is plain ASCII, and OverTheCodePage stays one byte per character.
INSTANTIATE_TEST_SUITE_P(
    , SavedListsEncoding,
    testing::Values(
        Saved{"NewInTheCodePage",
              nullptr,
              {"abandoner", "caf\u00e9t\u00e9ria"},
              "abandoner\r\ncaf\xE9t\xE9ria\r\n"},
        Saved{"NewWithALetterTheCodePageLacks",
              nullptr,
              {"\u0142\u00f3d\u017akaaaa"},
              "\xC5\x82\xC3\xB3"
              "d\xC5\xBAkaaaa\r\n"},
        Saved{
            "OverUtf8", "caf\xC3\xA9\r\n", {"caf\u00e9t\u00e9ria"}, "caf\xC3\xA9t\xC3\xA9ria\r\n"},
        Saved{"OverUtf8WithMark",
              "\xEF\xBB\xBF"
              "caf\xC3\xA9\r\n",
              {"abandoner"},
              "\xEF\xBB\xBF"
              "abandoner\r\n"},
        Saved{"OverTheCodePage", "caf\xE9\r\n", {"caf\u00e9t\u00e9ria"}, "caf\xE9t\xE9ria\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedLists, OpenAndDeleteIgnoreAMissingList) {
    act(&OpenlistClick, "missing");
    // A missing file leaves the list and the panel as they were.
    EXPECT_THAT(card.WordList.items(), ElementsAre("abandoner", "Quadratic", "zygospore"));
    EXPECT_TRUE(card.filePict.visible);
    act(&DeletewordsClick, "missing");
    // An empty name, like a missing file, is passed over by Delete and Open without any box.
    act(&DeletewordsClick, "");
    act(&OpenlistClick, "");
    EXPECT_THAT(world.dialogs.boxes, IsEmpty());
    EXPECT_TRUE(card.filePict.visible);
}

TEST_F(SavedLists, DeleteRemovesTheListAndStaysForTheNext) {
    work.write("spring.nlw", "x\r\n");
    work.write("autumn.nlw", "x\r\n");
    // No confirmation is asked before deleting.
    act(&DeletewordsClick, "spring");
    EXPECT_FALSE(fs::exists(work / "spring.nlw"));
    // The listing is refreshed without the deleted file, and the word list and its count are not
    // touched.
    EXPECT_THAT(card.filelist.items(), ElementsAre("autumn.nlw"));
    EXPECT_TRUE(card.filePict.visible);
    EXPECT_EQ(card.WordCount.caption, "3 words");
    EXPECT_THAT(world.dialogs.boxes, IsEmpty());
}

// The name becomes a path: nothing outside the working folder may be written, read or deleted.
TEST_F(SavedLists, ANameThatIsNoPlainFileNameIsRefused) {
    // The working folder becomes a child of the temp folder, so "../victim" would reach a real
    // file and "../../evil" a place above the temp folder.
    const fs::path sub = work / "sub";
    fs::create_directory(sub);
    card.workingDir = sub;
    test::TempFolder outside;
    work.write("victim.nlw", "abandoner\r\n");
    // Separators of either kind, a tab, and any climb upward are refused alike in all three modes.
    for (const char* name : {"../victim", "../../evil", "a/b", "..", "a\\b", "tab\there"}) {
        for (auto mode : {&SavelistClick, &OpenlistClick, &DeletewordsClick}) {
            SCOPED_TRACE(name);
            // Cleared each time, so the count below belongs to this one action.
            world.dialogs.boxes.clear();
            act(mode, name);
            ASSERT_EQ(world.dialogs.boxes.size(), 1u);
            EXPECT_EQ(world.dialogs.boxes[0].title, "Stay where you are!");
            // Every refusal text quotes "..", even when the name holds none.
            EXPECT_THAT(world.dialogs.boxes[0].text, testing::HasSubstr("\"..\""));
        }
    }
    // The file one level up was neither overwritten nor deleted.
    EXPECT_EQ(work.read("victim.nlw"), "abandoner\r\n");
    EXPECT_FALSE(fs::exists(work.path().parent_path() / "evil.nlw"));
    // Its content was not opened into the list either.
    EXPECT_THAT(card.WordList.items(), ElementsAre("abandoner", "Quadratic", "zygospore"));
    // No save landed in the working folder.
    EXPECT_TRUE(fs::is_empty(sub));
}

TEST_F(SavedLists, AListThatCannotBeReadIsReportedAndTheListStays) {
    // A folder with the .nlw name makes the read fail, and the name appears in the message
    // unchanged, percent sign included.
    fs::create_directory(work / "100%e.nlw");
    act(&OpenlistClick, "100%e");
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].text,
              "The word list \"100%e.nlw\" could not be read (it is a folder), so the list on "
              "the card stays as it was.");
    EXPECT_EQ(world.dialogs.boxes[0].title, "Lexitile");
    // A failed read leaves the list and the panel as they were.
    EXPECT_THAT(card.WordList.items(), ElementsAre("abandoner", "Quadratic", "zygospore"));
    EXPECT_TRUE(card.filePict.visible);
}

TEST_F(SavedLists, AListThatCannotBeWrittenIsReported) {
    fs::create_directory(work / "folder.nlw");  // a file cannot take a folder's place
    world.dialogs.answers = {true};
    act(&SavelistClick, "folder");
    // The first box is the overwrite question, since the folder counts as an existing file; the
    // second reports the failure, with the reason in parentheses.
    ASSERT_EQ(world.dialogs.boxes.size(), 2u);
    EXPECT_EQ(world.dialogs.boxes[1].kind, "info");
    EXPECT_THAT(world.dialogs.boxes[1].text,
                testing::StartsWith("The word list \"folder.nlw\" could not be saved ("));
    // The folder is not removed to make room.
    EXPECT_TRUE(fs::is_directory(work / "folder.nlw"));
}

TEST_F(SavedLists, SelectingAListNamesIt) {
    work.write("spring.nlw", "quadratic\r\n");
    // The one-argument form only opens the panel in Open mode.
    OpenlistClick(card);
    // Index 0 is spring.nlw, the only listed file.
    card.filelist.setSelectedIndex(0);
    // A single click copies the file's stem into fname.
    FilelistClick(card, world.ports);
    EXPECT_EQ(card.fname, "spring");
    // A double click in Open mode opens the named list and hides the panel.
    FilelistDblClick(card, world.ports);
    EXPECT_THAT(card.WordList.items(), ElementsAre("quadratic"));
    EXPECT_FALSE(card.filePict.visible);
}

TEST_F(SavedLists, ADoubleClickActsOnlyInModeOpen) {
    work.write("spring.nlw", "quadratic\r\n");
    for (auto mode : {&SavelistClick, &DeletewordsClick}) {
        // In Save and Delete modes a double click only names the file: nothing is written, deleted
        // or asked.
        mode(card);
        card.filelist.setSelectedIndex(0);
        FilelistDblClick(card, world.ports);
        EXPECT_EQ(card.fname, "spring");
        EXPECT_EQ(work.read("spring.nlw"), "quadratic\r\n");
        EXPECT_TRUE(card.filePict.visible);
    }
    EXPECT_THAT(world.dialogs.boxes, IsEmpty());
}

// One key case: the mode opened, whether the key goes to fname or to the file list, the key code,
// and whether the handler must report that it acted.
struct Key {
    const char* name;
    void (*mode)(Card&);
    bool inFname;
    int key;
    bool acts;
};

class SavedListsKeys : public SavedLists, public testing::WithParamInterface<Key> {};

TEST_P(SavedListsKeys, RunTheActionOnlyInTheirMode) {
    const Key& k = GetParam();
    work.write("spring.nlw", "quadratic\r\n");
    k.mode(card);
    card.filelist.setSelectedIndex(0);
    // Naming spring first gives an acting key a target.
    FilelistClick(card, world.ports);
    // Both handlers return whether the key ran the panel's action.
    const bool acted = k.inFname ? FnameKeyDown(card, world.ports, k.key)
                                 : FilelistKeyDown(card, world.ports, k.key);
    EXPECT_EQ(acted, k.acts);
    // An action clears fname; an ignored key leaves the clicked name in place.
    EXPECT_EQ(card.fname, k.acts ? "" : "spring");
    // Save overwrites only on Yes (No here); Delete removes the list.
    EXPECT_EQ(fs::exists(work / "spring.nlw"), !(k.acts && k.mode == &DeletewordsClick));
    // Only Save asks anything, because the file already exists.
    EXPECT_EQ(world.dialogs.boxes.size(), k.acts && k.mode == &SavelistClick ? 1u : 0u);
}

// Enter in fname acts only in Save mode; Delete acts, in fname or in the list, only in Delete
// mode; Enter in fname and Delete in the list do nothing in Open mode; any other key does nothing.
INSTANTIATE_TEST_SUITE_P(
    , SavedListsKeys,
    testing::Values(Key{"EnterInFnameSaves", &SavelistClick, true, kKeyReturn, true},
                    Key{"EnterInFnameOpensNothing", &OpenlistClick, true, kKeyReturn, false},
                    Key{"EnterInFnameDeletesNothing", &DeletewordsClick, true, kKeyReturn, false},
                    Key{"DeleteInFnameDeletes", &DeletewordsClick, true, kKeyDelete, true},
                    Key{"DeleteInFnameSavesNothing", &SavelistClick, true, kKeyDelete, false},
                    Key{"DeleteInTheListDeletes", &DeletewordsClick, false, kKeyDelete, true},
                    Key{"DeleteInTheListOpensNothing", &OpenlistClick, false, kKeyDelete, false},
                    Key{"EnterInTheListSavesNothing", &SavelistClick, false, kKeyReturn, false},
                    Key{"OtherKeys", &DeletewordsClick, true, 65, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedLists, TheExtensionCannotBeChangedAndDoneHidesThePanel) {
    SavelistClick(card);
    card.fileext = ".txt";
    // The change handler undoes any typed extension.
    FileextChange(card);
    EXPECT_EQ(card.fileext, ".nlw");
    // Done hides the panel without acting.
    ExitfilesaveClick(card);
    EXPECT_FALSE(card.filePict.visible);
}

// All three work while a round runs; an opened list does not change the round's word.
TEST_F(SavedLists, WorkDuringARound) {
    // A nonzero value marks a running round.
    card.RoundInProgress = 1;
    card.ThisWord = "ZYGOSPORE";
    act(&SavelistClick, "during");
    EXPECT_EQ(work.read("during.nlw"), "abandoner\r\nquadratic\r\nzygospore\r\n");
    work.write("other.nlw", "pacemaker\r\n");
    act(&OpenlistClick, "other");
    EXPECT_THAT(card.WordList.items(), ElementsAre("pacemaker"));
    // Opening during a round leaves the round's word as it was.
    EXPECT_EQ(card.ThisWord, "ZYGOSPORE");
    act(&DeletewordsClick, "during");
    EXPECT_FALSE(fs::exists(work / "during.nlw"));
    EXPECT_THAT(world.dialogs.boxes, IsEmpty());
}

// The round start takes the chosen entry out by its index, which must name the chosen word
// in the opened list, or none.
TEST_F(SavedLists, TheChosenIndexFollowsTheChosenWordIntoTheOpenedList) {
    card.ThisWord = "ZYGOSPORE";
    // Index 2 of the old list; after opening, it must point at the same word in the new list.
    card.ChosenIndex = 2;
    work.write("longer.nlw", "aardvarks\r\nabandoner\r\nbacchanal\r\nzygospore\r\n");
    work.write("without.nlw", "abandoner\r\n");
    act(&OpenlistClick, "longer");
    // Matched ignoring case, since ThisWord is upper case and the entry lower; zygospore is fourth
    // in longer.
    EXPECT_EQ(card.ChosenIndex, 3);
    act(&OpenlistClick, "without");
    // It becomes -1 when the opened list lacks the word.
    EXPECT_EQ(card.ChosenIndex, -1);
    EXPECT_EQ(card.ThisWord, "ZYGOSPORE");
}

}  // namespace
