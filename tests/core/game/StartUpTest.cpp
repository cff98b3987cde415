/*
 * Start-up and shut-down are checked against real temporary folders. A work folder holds the word
 * list and ban list, and a settings folder holds corvanelexitile.ini. StartUp reads these files
 * and falls back to defaults when they are missing, unreadable or out of range. ShutDown writes
 * them back and returns a list of failure messages, so a test can edit the card, shut down, call
 * fresh() and start again to see what survives a restart. Parameterised cases cover settings-file
 * limits and list encodings, and a last test checks that the waits count on the monotonic clock.
 */
#include "core/game/StartUp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game/ShutDown.h"
#include "core/shell/Waits.h"
#include "core/wordlists/DefaultWordList.h"
#include "data/DefaultWords.h"
#include "support/CaseName.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

using test::PrintTo;

class StartUpTest : public testing::Test {
protected:
    void SetUp() override { fresh(); }
    // A new card over the same folders, as the next run of the program sees them.
    void fresh() {
        // Held by pointer so fresh() can replace the whole card while the folders stay.
        card = std::make_unique<Card>();
        card->workingDir = work.path();
        card->settingsDir = settings.path().string();
        // A 28800 x 16200 twip screen; the off-screen settings cases are judged against it.
        card->screenWidthTwips = 28800;
        card->screenHeightTwips = 16200;
    }
    void writeSettings(const std::string& text) { settings.write("corvanelexitile.ini", text); }
    std::string settingsFile() { return settings.read("corvanelexitile.ini"); }

    test::TempFolder work;
    test::TempFolder settings;
    test::FakeWorld world;
    std::unique_ptr<Card> card;
};

// With no files at all the card takes every default, shows no dialog and writes out the 9000
// default words, each ended by CRLF.
TEST_F(StartUpTest, FirstStartInAnEmptyFolder) {
    StartUp(*card, world.ports);
    EXPECT_EQ(card->WordList.count(), 9000);
    EXPECT_EQ(card->WordCount.caption, "9000 words");
    EXPECT_EQ(card->TimeLimitText, "5");
    EXPECT_EQ(card->Countdown.caption, "5:00");
    EXPECT_FALSE(card->Countdown.visible);
    EXPECT_TRUE(card->showtt);
    EXPECT_FALSE(card->hidett);
    EXPECT_EQ(card->tooltips["ShowWord"],
              "Click to show the word to all the players and start the game.");
    EXPECT_TRUE(card->ontop);
    EXPECT_EQ(card->top, 0);
    EXPECT_EQ(card->left, 0);
    EXPECT_EQ(card->width, 3120);
    EXPECT_EQ(card->height, 6000);
    EXPECT_EQ(card->statusText, "Select a word for this round");
    EXPECT_EQ(card->Banner, "\u00A5\u00A5\u00A5 Corvane Lexitiles \u00A5\u00A5\u00A5");
    EXPECT_EQ(card->RoundInProgress, 0);
    EXPECT_TRUE(world.dialogs.boxes.empty());

    std::string expected;
    for (const char* w : DefaultWords())
        expected += std::string(w) + "\r\n";
    EXPECT_EQ(work.read("nineletterwordlist.txt"), expected);
}

// An existing but empty list is not replaced by the defaults, either on load or on write.
TEST_F(StartUpTest, AnEmptyWordListFileLoadsAsNoWordsAndIsNotRewritten) {
    work.write("nineletterwordlist.txt", "");
    StartUp(*card, world.ports);
    EXPECT_EQ(card->WordCount.caption, "0 words");
    EXPECT_EQ(work.read("nineletterwordlist.txt"), "");
}

TEST_F(StartUpTest, AHandEditedListLoadsAsItStands) {
    // Bare LF, bare CR and CRLF each end a line and trailing blanks are dropped. The items come
    // out sorted without regard to case: "over-long-word", "Quadratic", "zebra".
    work.write("nineletterwordlist.txt", "zebra\nQuadratic  \rover-long-word\r\n");
    StartUp(*card, world.ports);
    EXPECT_THAT(card->WordList.items(), ElementsAre("over-long-word", "Quadratic", "zebra"));
    EXPECT_EQ(card->WordCount.caption, "3 words");
}

TEST_F(StartUpTest, SettingsSurviveARestart) {
    StartUp(*card, world.ports);
    card->top = 1440;
    card->left = 2880;
    card->TimeLimitText = "7";
    card->showtt = false;
    EXPECT_TRUE(ShutDown(*card, world.ports).empty());
    // The settings file layout is a header, then top, left and time limit each padded with a space
    // on both sides, then True or False, all with CRLF line ends.
    EXPECT_EQ(settingsFile(), "[Corvane Lexitile]\r\n 1440 \r\n 2880 \r\n 7 \r\nFalse\r\n");

    fresh();
    StartUp(*card, world.ports);
    EXPECT_EQ(card->top, 1440);
    EXPECT_EQ(card->left, 2880);
    EXPECT_EQ(card->TimeLimitText, "7");
    EXPECT_FALSE(card->showtt);
    // Turning tooltips off sets hidett and empties the tooltip texts.
    EXPECT_TRUE(card->hidett);
    EXPECT_EQ(card->tooltips["ShowWord"], "");
}

// One settings file with the top, left, time limit and tooltip state the card must start with.
struct SettingsCase {
    const char* name;
    std::string file;
    int top, left;
    std::string limit;
    bool tooltips;
};

class SettingsLimits : public StartUpTest, public testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsLimits, StartsWithWhatTheFileAllows) {
    writeSettings(GetParam().file);
    StartUp(*card, world.ports);
    EXPECT_EQ(card->top, GetParam().top);
    EXPECT_EQ(card->left, GetParam().left);
    EXPECT_EQ(card->TimeLimitText, GetParam().limit);
    // The countdown caption follows the limit as whole minutes, e.g. "9" gives "9:00".
    EXPECT_EQ(card->Countdown.caption, GetParam().limit + ":00");
    EXPECT_EQ(card->showtt, GetParam().tooltips);
    EXPECT_EQ(card->hidett, !GetParam().tooltips);
}

// The screen is 28800 x 16200 twips: a top above 15200 or a left above 27800 is off it.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsLimits,
    testing::Values(
        SettingsCase{"LimitZero", "[Corvane Lexitile]\r\n 10 \r\n 20 \r\n 0 \r\nTrue\r\n", 10, 20,
                     "5", true},
        SettingsCase{"LimitTen", "[Corvane Lexitile]\r\n 10 \r\n 20 \r\n 10 \r\nTrue\r\n", 10, 20,
                     "5", true},
        SettingsCase{"LimitNine", "[Corvane Lexitile]\r\n 10 \r\n 20 \r\n 9 \r\nTrue\r\n", 10, 20,
                     "9", true},
        SettingsCase{"LimitNotWhole", "[Corvane Lexitile]\r\n0\r\n0\r\n2.5\r\nTrue\r\n", 0, 0, "5",
                     true},
        SettingsCase{"False", "[Corvane Lexitile]\r\n 0 \r\n 0 \r\n 3 \r\nFalse\r\n", 0, 0, "3",
                     false},
        SettingsCase{"HeaderWithBlanks", "  [Corvane Lexitile] \r\n 5 \r\n 6 \r\n 4 \r\nFalse\r\n",
                     5, 6, "4", false},
        SettingsCase{"OtherHeader", "[Other]\r\n 5 \r\n 6 \r\n 4 \r\nFalse\r\n", 0, 0, "5", true},
        SettingsCase{"NumberZeroIsFalse", "[Corvane Lexitile]\n0\n0\n3\n0\n", 0, 0, "3", false},
        SettingsCase{"OtherNumberIsTrue", "[Corvane Lexitile]\n0\n0\n3\n-1\n", 0, 0, "3", true},
        SettingsCase{"OddLineFiveIsTrue", "[Corvane Lexitile]\n0\n0\n3\nmaybe\n", 0, 0, "3", true},
        SettingsCase{"EndsEarly", "[Corvane Lexitile]\r\n 300 \r\n", 300, 0, "5", true},
        SettingsCase{"NotNumbers", "[Corvane Lexitile]\r\nup\r\nleft\r\nlots\r\nTrue\r\n", 0, 0,
                     "5", true},
        SettingsCase{"OffScreen", "[Corvane Lexitile]\n15201\n27801\n3\nTrue\n", 0, 0, "3", true},
        SettingsCase{"AtTheScreenEdge", "[Corvane Lexitile]\n15200\n27800\n3\nTrue\n", 15200, 27800,
                     "3", true},
        SettingsCase{"Negative", "[Corvane Lexitile]\n-15\n40\n3\nTrue\n", 0, 40, "3", true},
        SettingsCase{"Binary", std::string("[Corvane Lexitile]\n\0\xFF\x01\n", 23), 0, 0, "5",
                     true}),
    [](const auto& info) { return info.param.name; });

// A 10-million-digit top line does not stop start-up: top stays 0 and the card reaches its ready
// status.
TEST_F(StartUpTest, AHugeOrBinarySettingsFileDoesNotStopTheCard) {
    writeSettings("[Corvane Lexitile]\r\n" + std::string(10'000'000, '7') + "\r\n");
    StartUp(*card, world.ports);
    EXPECT_EQ(card->top, 0);
    EXPECT_EQ(card->statusText, "Select a word for this round");
}

// The ban list is read as comma-separated fields: blank lines are skipped, surrounding spaces
// trimmed, and a quoted field keeps its comma. Names are sorted without regard to case and written
// back one per line, with "Smith, J" quoted again.
TEST_F(StartUpTest, BanListLoadsByItsFieldRules) {
    work.write("ltbanned.txt", "Bob, Carol\r\n\r\n\"Smith, J\"\r\n  alice  \r\n");
    StartUp(*card, world.ports);
    EXPECT_THAT(card->Banned.items(), ElementsAre("alice", "Bob", "Carol", "Smith, J"));
    EXPECT_TRUE(ShutDown(*card, world.ports).empty());
    EXPECT_EQ(work.read("ltbanned.txt"), "alice\r\nBob\r\nCarol\r\n\"Smith, J\"\r\n");
}

// The bytes of both list files and the items each must load as; the same bytes must come back
// after shut-down.
struct ListFiles {
    const char* name;
    std::string wordList;  // the file's bytes, as shut-down must write them back
    std::vector<std::string> words;
    std::string banned;
    std::vector<std::string> names;
};

class ListsAsTheyCame : public StartUpTest, public testing::WithParamInterface<ListFiles> {};

// A list saved by a modern editor is read as UTF-8 and written back so; an old list stays in
// the code page.
TEST_P(ListsAsTheyCame, ListsAreReadAndWrittenBackAsTheyCame) {
    // A round trip: load, compare items, shut down, and compare bytes, so the encoding and any
    // byte order mark are kept.
    const ListFiles& c = GetParam();
    work.write("nineletterwordlist.txt", c.wordList);
    work.write("ltbanned.txt", c.banned);
    StartUp(*card, world.ports);
    EXPECT_THAT(card->WordList.items(), testing::ElementsAreArray(c.words));
    EXPECT_THAT(card->Banned.items(), testing::ElementsAreArray(c.names));
    EXPECT_TRUE(ShutDown(*card, world.ports).empty());
    EXPECT_EQ(work.read("nineletterwordlist.txt"), c.wordList);
    EXPECT_EQ(work.read("ltbanned.txt"), c.banned);
}

INSTANTIATE_TEST_SUITE_P(
    , ListsAsTheyCame,
    testing::Values(ListFiles{"Utf8",
                              "abandoner\r\ncaf\xC3\xA9t\xC3\xA9ria\r\n",
                              {"abandoner", "caf\u00E9t\u00E9ria"},
                              "Zo\xC3\xAB\r\n",
                              {"Zo\u00EB"}},
                    ListFiles{"Utf8WithByteOrderMark",
                              "\xEF\xBB\xBF"
                              "abandoner\r\nna\xC3\xAFvet\xC3\xA9s\r\n",
                              {"abandoner", "na\u00EFvet\u00E9s"},
                              "\xEF\xBB\xBF"
                              "Bj\xC3\xB6rn\r\n",
                              {"Bj\u00F6rn"}},
                    ListFiles{"Windows1252",
                              "abandoner\r\ncaf\xE9t\xE9ria\r\n",
                              {"abandoner", "caf\u00E9t\u00E9ria"},
                              "Zo\xEB\r\n",
                              {"Zo\u00EB"}},
                    ListFiles{"PlainAscii", "abandoner\r\n", {"abandoner"}, "Eve\r\n", {"Eve"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Twelve entries like "word 0" are not nine letters. They are counted in one dialog at start but
// stay in the list (13 words) and in the saved file.
TEST_F(StartUpTest, EntriesThatCannotBePlayedAreCountedAtStartAndKept) {
    std::string file = "abandoner\r\n";
    for (int i = 0; i < 12; ++i)
        file += "word " + std::to_string(i) + "\r\n";
    work.write("nineletterwordlist.txt", file);
    StartUp(*card, world.ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].text,
              "12 entries of the word list are not nine-letter words; they cannot be played");
    EXPECT_EQ(card->WordCount.caption, "13 words");
    EXPECT_TRUE(ShutDown(*card, world.ports).empty());
    // Only the size is compared; no entry is dropped on save.
    EXPECT_EQ(work.read("nineletterwordlist.txt").size(), file.size());
}

// Shut-down hides the card, stops the timer and writes the list sorted without regard to case
// ("Abandoner" before "zygospore").
TEST_F(StartUpTest, ShutDownWritesAllThreeFiles) {
    StartUp(*card, world.ports);
    card->WordList.assign({"zygospore", "Abandoner"});
    card->Banned.add("Eve");
    EXPECT_TRUE(ShutDown(*card, world.ports).empty());
    EXPECT_FALSE(card->visible);
    EXPECT_FALSE(card->timerEnabled);
    EXPECT_EQ(work.read("nineletterwordlist.txt"), "Abandoner\r\nzygospore\r\n");
    EXPECT_EQ(work.read("ltbanned.txt"), "Eve\r\n");
    EXPECT_EQ(settingsFile(), "[Corvane Lexitile]\r\n 0 \r\n 0 \r\n 5 \r\nTrue\r\n");
}

// Stopping a running round does not skip the saves: the timer is stopped and the list is still
// written.
TEST_F(StartUpTest, ShutDownDuringARoundStillSavesEverything) {
    StartUp(*card, world.ports);
    card->RoundInProgress = 1;
    card->timerEnabled = true;
    card->WordList.assign({"one"});
    EXPECT_TRUE(ShutDown(*card, world.ports).empty());
    EXPECT_FALSE(card->timerEnabled);
    EXPECT_EQ(work.read("nineletterwordlist.txt"), "one\r\n");
}

// A folder at each list's path makes reading fail, giving one dialog per file. Shut-down then
// writes neither list and reports no failure, even though a word was added.
TEST_F(StartUpTest, AListThatCouldNotBeReadIsToldAndNeverOverwritten) {
    std::filesystem::create_directory(work / "nineletterwordlist.txt");
    std::filesystem::create_directory(work / "ltbanned.txt");
    StartUp(*card, world.ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 2u);
    EXPECT_THAT(world.dialogs.boxes[0].text,
                testing::HasSubstr("\"nineletterwordlist.txt\" could not be read"));
    EXPECT_THAT(world.dialogs.boxes[1].text,
                testing::HasSubstr("\"ltbanned.txt\" could not be read"));
    EXPECT_EQ(card->WordCount.caption, "0 words");
    card->WordList.add("anything");
    EXPECT_TRUE(ShutDown(*card, world.ports).empty());
    EXPECT_TRUE(std::filesystem::is_directory(work / "nineletterwordlist.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(work / "ltbanned.txt"));
}

// Restoring the default after a failed read marks the list for saving. The immediate write fails
// and says a retry will come at close. The first ShutDown reports that failure; once the folder is
// removed, a second ShutDown writes 9000 lines of 9 letters plus CRLF, 99000 bytes.
TEST_F(StartUpTest, RestoringTheDefaultOverAnUnreadableListIsSavedOrReported) {
    std::filesystem::create_directory(work / "nineletterwordlist.txt");
    StartUp(*card, world.ports);
    world.dialogs.answers = {true};
    RestoreDefaultClick(*card, world.ports);  // the host agrees; the write fails at once
    EXPECT_THAT(world.dialogs.boxes.back().text,
                testing::HasSubstr("will try to save them again when it closes"));
    const auto failures = ShutDown(*card, world.ports);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], testing::HasSubstr("\"nineletterwordlist.txt\" could not be saved"));

    // Once the obstacle is gone, shut-down writes the restored list.
    std::filesystem::remove(work / "nineletterwordlist.txt");
    EXPECT_TRUE(ShutDown(*card, world.ports).empty());
    EXPECT_EQ(work.read("nineletterwordlist.txt").size(), 9000u * 11);
}

// The settings save fails alone: one failure is reported, the earlier settings file is unchanged,
// and the word list is still written.
TEST_F(StartUpTest, AFailedSaveIsReportedAndTheOldFileStaysWhole) {
    StartUp(*card, world.ports);
    const std::string before = settingsFile();
    // A folder where the settings file goes cannot be replaced by a file.
    card->settingsDir = (work / "blocked").string() + "/";
    // The inner "x" makes corvanelexitile.ini a non-empty folder.
    std::filesystem::create_directories(work / "blocked" / "corvanelexitile.ini" / "x");
    card->WordList.assign({"kept"});
    const auto failures = ShutDown(*card, world.ports);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], testing::HasSubstr("corvanelexitile.ini\" could not be saved"));
    EXPECT_EQ(settingsFile(), before);
    EXPECT_EQ(work.read("nineletterwordlist.txt"), "kept\r\n");
}

// While RoundInProgress is 1, exit shows an "Oops" box and does not request closing; at -1 the
// same click sets closeRequested.
TEST_F(StartUpTest, ExitIsRefusedDuringARound) {
    StartUp(*card, world.ports);
    card->RoundInProgress = 1;
    ExitProgramClick(*card, world.ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].text,
              "You cannot exit in the middle of a game. Please wait until the round is finished.");
    EXPECT_EQ(world.dialogs.boxes[0].title, "Oops");
    EXPECT_FALSE(card->closeRequested);
    card->RoundInProgress = -1;
    ExitProgramClick(*card, world.ports);
    EXPECT_TRUE(card->closeRequested);
}

TEST(Waits, TheyCountOnTheMonotonicClock) {
    test::FakeWorld world;
    // A clock put back an hour (daylight saving) during the wait changes nothing.
    world.pump.onPump = [&] { world.clock.tod -= 3600; };
    const double start = world.clock.mono;
    WaitOneSecond(world.ports);
    EXPECT_NEAR(world.clock.mono - start, 1.0, 1e-9);
    const int pumps = world.pump.pumps;
    EXPECT_GT(pumps, 0);

    // Time of day one second before midnight (86399), so the two-second wait crosses into the next
    // day.
    world.clock.tod = 86399;  // a second before midnight
    const double before = world.clock.mono;
    TwoSecondWait(world.ports);
    EXPECT_NEAR(world.clock.mono - before, 2.0, 1e-9);
    // No pumps are added, so events do not run during the two-second wait.
    EXPECT_EQ(world.pump.pumps, pumps);  // the two-second wait lets nothing run
}

}  // namespace
