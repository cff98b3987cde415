// Closing the card during a round: asked first, and nothing a player sent is lost.
#include "core/game/ChoosingWords.h"
#include "core/game/RoundStop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game/ShutDown.h"
#include "core/rounds/RoundStart.h"
#include "core/rounds/WordChoice.h"
#include "core/shell/Announcement.h"
#include "core/shell/Tables.h"
#include "core/text/CodePage.h"
#include "core/worldlink/Global.h"
#include "support/FakePorts.h"
#include "support/StoredRounds.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::Contains;

namespace {

// Fixture that leaves a round of STARTLING running. It starts the world link, picks the word from
// a one-word list, hooks the results port to the in-memory store and shows the word. It then loads
// the fake chat with the banner line and Ann's private answer "start tarts", so each test begins
// mid-round with one answer not yet scored.
class RoundStopTest : public testing::Test {
protected:
    void SetUp() override {
        card.workingDir = work.path();
        card.settingsDir = work.path().string() + "/";
        BuildTables(card, world.ports);
        StartWorldLink(card, world.ports);
        card.Banner = Framed(" Corvane Lexitiles ");
        card.Host = "Host";
        card.WordList.assign({"startling"});
        card.WordList.setSelectedIndex(0);
        WordListClick(card, world.ports);
        world.ports.results = &stored;
        ShowWordClick(card, world.ports);
        // The transcript is encoded to the code page, as the client delivers it, and uses CRLF
        // line ends.
        world.client.transcript =
            Utf8ToCp1252("Host: " + card.Banner + "\r\nESP from Ann: start tarts\r\n");
        // Clearing what was sent while the word was shown means later checks see only messages
        // sent after this point.
        world.client.sent.clear();
    }

    test::TempFolder work;
    test::FakeWorld world;
    test::StoredRounds stored;
    Card card;
};

TEST_F(RoundStopTest, TheHostIsAskedOnlyWhileARoundRuns) {
    EXPECT_FALSE(MayCloseCard(card, world.ports));  // No is the default
    world.dialogs.answers = {true};
    EXPECT_TRUE(MayCloseCard(card, world.ports));
    // Two boxes: the first call was answered no, the second yes; both ask the same yes/no
    // question.
    ASSERT_EQ(world.dialogs.boxes.size(), 2u);
    EXPECT_EQ(world.dialogs.boxes[0].kind, "yesno");
    EXPECT_EQ(world.dialogs.boxes[0].text,
              "A round is running. Close anyway? This round will not be scored.");
    EXPECT_EQ(card.RoundInProgress, 1);  // asking changes nothing

    // In states 0 and -1 the card closes without asking, as the unchanged box count below shows.
    for (const int state : {0, -1}) {
        card.RoundInProgress = state;
        EXPECT_TRUE(MayCloseCard(card, world.ports));
    }
    EXPECT_EQ(world.dialogs.boxes.size(), 2u);
}

TEST_F(RoundStopTest, ShutDownDuringARoundTellsThePlayersAndKeepsTheirAnswersUnscored) {
    // ShutDown returns the failure messages; empty means nothing failed.
    EXPECT_TRUE(ShutDown(card, world.ports).empty());
    // The last capture's scratch copy (the whole chat, private answers too) is gone.
    EXPECT_FALSE(std::filesystem::exists(work.path() / "temp.tmp"));
    // The announcement is framed like the banner and encoded to the code page before sending.
    EXPECT_THAT(world.client.sent,
                Contains(Utf8ToCp1252(Framed(" Round One stopped: no scores this time "))));
    // Said before the world link stopped.
    EXPECT_EQ(world.client.calls.back(), "KillDDE");
    EXPECT_EQ(card.RoundInProgress, -1);
    EXPECT_FALSE(card.timerEnabled);

    // The stopped round is still stored once, unscored, with each word marked "not judged" at 0
    // points. The raw text keeps Ann's answer in the form "Ann: start tarts".
    ASSERT_EQ(stored.rounds.size(), 1u);
    const RoundRecord& round = stored.rounds[0];
    EXPECT_FALSE(round.scored);
    EXPECT_EQ(round.word, "STARTLING");
    ASSERT_EQ(round.players.size(), 1u);
    EXPECT_EQ(round.players[0].name, "Ann");
    EXPECT_EQ(round.players[0].points, 0);
    EXPECT_EQ(round.players[0].rawText, "Ann: start tarts");
    ASSERT_EQ(round.players[0].words.size(), 2u);
    for (const JudgedWord& word : round.players[0].words) {
        EXPECT_EQ(word.verdict, "not judged") << word.word;
        EXPECT_EQ(word.points, 0) << word.word;
    }
}

// A store failure while keeping the stopped round comes back as one entry of ShutDown's failure
// list, carrying the store's message.
TEST_F(RoundStopTest, AStoppedRoundThatCannotBeKeptIsToldWithTheOtherFailures) {
    stored.failWith = "disk full";
    const std::vector<std::string> failures = ShutDown(card, world.ports);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], testing::HasSubstr("disk full"));
}

// If the store is marked unavailable, nothing is kept and its failWith message is not reported
// again.
TEST_F(RoundStopTest, AResultsFileAlreadyToldUnusableGivesNoSecondFailureAtClose) {
    stored.unavailable = true;
    stored.failWith = "unreadable";
    EXPECT_TRUE(ShutDown(card, world.ports).empty());
    EXPECT_TRUE(stored.rounds.empty());
}

// With RoundInProgress at -1, shut-down neither announces a stop nor stores a round.
TEST_F(RoundStopTest, ShutDownBetweenRoundsSaysAndKeepsNothing) {
    card.RoundInProgress = -1;
    ShutDown(card, world.ports);
    EXPECT_TRUE(world.client.sent.empty());
    EXPECT_TRUE(stored.rounds.empty());
}

}  // namespace
