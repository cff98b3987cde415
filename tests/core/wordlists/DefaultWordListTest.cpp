/*
 * Checks the built-in nine-letter word table and the command that puts it back on the card. The
 * table test walks DefaultWords once, checking each word's length, letters and strict order, and
 * tallies words by initial, with x, y and z pooled into one group. The restore tests call
 * RestoreDefaultClick on a card whose working folder is temporary. A fake dialog port records
 * every box shown and answers from a queue, and a call with nothing queued is taken as No. The
 * tests then check the card's list, caption and status, and the list file.
 */
#include "core/wordlists/DefaultWordList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/DefaultWords.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;

TEST(DefaultWords, TheTableHasItsGroups) {
    struct Group {
        int words;
        const char* first;
        const char* last;
    };
    // Each group holds its word count and its first and last word. The x group pools every word
    // from x on, so it runs from xenograft to zygospore.
    const std::map<char, Group> groups = {
        {'a', {611, "abandoner", "azimuthal"}},  {'b', {425, "bacchanal", "byzantine"}},
        {'c', {934, "cabaletta", "cytotoxin"}},  {'d', {545, "dachshund", "dystrophy"}},
        {'e', {458, "ealdorman", "eyestrain"}},  {'f', {368, "fabricant", "fusulinid"}},
        {'g', {295, "gabardine", "gyroscope"}},  {'h', {361, "habergeon", "hysteroid"}},
        {'i', {400, "ibuprofen", "ivorybill"}},  {'j', {57, "jaborandi", "juxtapose"}},
        {'k', {62, "kabeljous", "kymograph"}},   {'l', {244, "labelable", "lytically"}},
        {'m', {559, "macadamia", "myxovirus"}},  {'n', {149, "naggingly", "nystagmus"}},
        {'o', {234, "oarswoman", "ozonation"}},  {'p', {836, "pacemaker", "pyroxylin"}},
        {'q', {37, "quadratic", "quotidian"}},   {'r', {456, "rabbinate", "ruttishly"}},
        {'s', {1030, "sabadilla", "systaltic"}}, {'t', {436, "tabbouleh", "tzaddikim"}},
        {'u', {108, "ufologist", "uxoricide"}},  {'v', {173, "vaccinate", "vulturous"}},
        {'w', {181, "waggishly", "wyliecoat"}},  {'x', {41, "xenograft", "zygospore"}},
    };
    const auto words = DefaultWords();
    // 9000 is the sum of the 24 group counts.
    ASSERT_EQ(words.size(), 9000u);
    std::map<char, std::vector<std::string>> byGroup;
    std::map<char, int> byInitial;
    std::string previous;
    for (const char* w : words) {
        const std::string word = w;
        ASSERT_EQ(word.size(), 9u) << word;
        for (char c : word)
            ASSERT_TRUE(c >= 'a' && c <= 'z') << word;
        // previous starts empty, so the first word always passes. The strict comparison also
        // rejects a word listed twice.
        ASSERT_LT(previous, word) << "not strictly ascending";
        previous = word;
        // Initials x, y and z share the 'x' group, so its 41 words are 8 + 12 + 21, as byInitial
        // checks below.
        byGroup[word[0] >= 'x' ? 'x' : word[0]].push_back(word);
        ++byInitial[word[0]];
    }
    ASSERT_EQ(byGroup.size(), groups.size());
    for (const auto& [initial, g] : groups) {
        const auto& got = byGroup[initial];
        EXPECT_EQ(static_cast<int>(got.size()), g.words) << initial;
        EXPECT_EQ(got.front(), g.first);
        EXPECT_EQ(got.back(), g.last);
    }
    EXPECT_EQ(byInitial['x'], 8);
    EXPECT_EQ(byInitial['y'], 12);
    EXPECT_EQ(byInitial['z'], 21);
}

// Each test starts with a one-word list, both on the card and in nineletterwordlist.txt, so a
// restore shows up as a change to both.
class RestoreDefault : public testing::Test {
protected:
    void SetUp() override {
        card.workingDir = work.path();
        card.WordList.assign({"onlyoneword"});
        work.write("nineletterwordlist.txt", "onlyoneword\r\n");
    }
    test::TempFolder work;
    test::FakeWorld world;
    Card card;
};

TEST_F(RestoreDefault, YesBringsBackExactlyTheDefaultWords) {
    world.dialogs.answers = {true};
    RestoreDefaultClick(card, world.ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].kind, "yesno");
    EXPECT_EQ(world.dialogs.boxes[0].title, "Restore Default WordList");
    EXPECT_EQ(world.dialogs.boxes[0].text,
              "This will restore the default list of words\rwhich will overwrite any words\r"
              "you have added and restore any\ryou have deleted from the default list.\r\r"
              "Are you sure you want to do this?");
    EXPECT_EQ(card.WordList.count(), 9000);
    EXPECT_EQ(card.WordList.at(0), "abandoner");
    EXPECT_EQ(card.WordCount.caption, "9000 words");
    EXPECT_EQ(card.statusText, "Ready");
    // Each of the 9000 words is nine letters plus CR LF, 11 bytes a line, 99000 bytes in all.
    EXPECT_EQ(work.read("nineletterwordlist.txt").size(), 9000u * 11);
}

TEST_F(RestoreDefault, NoOrARunningRoundChangesNothingButTheCount) {
    RestoreDefaultClick(card, world.ports);  // No
    EXPECT_EQ(card.WordCount.caption, "1 words");

    // With a nonzero RoundInProgress the command refuses before asking anything. The caption is
    // cleared first so that its refresh to "1 words" can be seen even then.
    card.RoundInProgress = 1;
    card.WordCount.caption.clear();
    RestoreDefaultClick(card, world.ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 2u);
    EXPECT_EQ(world.dialogs.boxes[1].kind, "info");
    EXPECT_EQ(world.dialogs.boxes[1].title, "SLAP ON THE WRIST");
    EXPECT_EQ(world.dialogs.boxes[1].text,
              "You cannot mess with the word list while a round is in progress.");
    EXPECT_EQ(card.WordCount.caption, "1 words");
    EXPECT_EQ(work.read("nineletterwordlist.txt"), "onlyoneword\r\n");

    // A finished round leaves RoundInProgress at -1, and this must let the restore run with one
    // queued Yes.
    card.RoundInProgress = -1;  // a finished round allows it
    world.dialogs.answers = {true};
    RestoreDefaultClick(card, world.ports);
    EXPECT_EQ(card.WordCount.caption, "9000 words");
}
