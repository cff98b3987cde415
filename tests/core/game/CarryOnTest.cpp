// Carrying tonight's game on after a restart: the card asks once, and Yes gives the next round
// its number after the kept ones and the scores so far back; No starts a new game.
#include "core/game/CarryOn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game/RoundEnd.h"
#include "core/game/StartUp.h"
#include "core/rounds/Countdown.h"
#include "core/rounds/RoundStart.h"
#include "core/text/CodePage.h"
#include "engines/NuspellEngine.h"
#include "engines/PracticeWorld.h"
#include "support/ChooseInOrder.h"
#include "support/FakePorts.h"
#include "support/StoredRounds.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

// One sitting of the card, from start-up on, over the fixture's folder and results.
struct Sitting {
    // Wires the fake world's ports to this sitting's practice world and the fixture's speller and
    // store, and points both folders at the shared temp folder. The time limit is set after
    // StartUp, so it replaces whatever start-up loaded.
    Sitting(const test::TempFolder& work, test::StoredRounds& store, NuspellEngine& speller) {
        world.ports.world = &practice;
        world.ports.spell = &speller;
        world.ports.results = &store;
        card.workingDir = work.path();
        card.settingsDir = work.path().string() + "/";
        StartUp(card, world.ports);
        card.TimeLimitText = "1";
    }
    // Picks the word, shows it, then advances the fake clock one second per timer tick until the
    // round ends. The player answers by ESP at second 5. The 200-tick cap stops a round that never
    // ends from looping forever.
    void play(const std::string& word, const std::string& player, const std::string& answer) {
        test::ChooseInOrder(card, world.ports, world.random, word);
        ShowWordClick(card, world.ports);
        for (int second = 1; card.RoundInProgress == 1 && second < 200; ++second) {
            world.clock.advance(1.0);
            if (second == 5)
                practice.esp(player, answer);
            MyTimerTick(card, world.ports);
        }
    }
    // Matches a substring of any practice-world line, so "Round Three" is found inside a longer
    // announcement.
    bool said(const std::string& line) const {
        const auto& lines = practice.lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(line) != std::string::npos; });
    }

    test::FakeWorld world;
    PracticeWorld practice;
    Card card;
};

// The folder and the store belong to the fixture and outlive every Sitting. A second Sitting over
// them therefore acts as a restart of the card with tonight's rounds kept.
class CarryOn : public testing::Test {
protected:
    test::TempFolder work;
    test::StoredRounds store;
    NuspellEngine speller{{.folders = {}, .preferred = "en_US"}};
};

TEST_F(CarryOn, YesGoesOnWithTheRoundNumberAndTheScoresSoFar) {
    std::vector<PlayerTotal> before;
    {
        // Scoped so the first sitting is destroyed before the second one starts up.
        Sitting first(work, store, speller);
        // No rounds kept tonight: nothing to ask.
        OfferToCarryOn(first.card, first.world.ports);
        EXPECT_TRUE(first.world.dialogs.boxes.empty());
        first.play("startling", "Ann", "start tart");
        first.play("pacemaker", "Bob", "maker");
        before = first.card.totals;
        ASSERT_EQ(first.card.RoundNumber, 2);
    }
    Sitting again(work, store, speller);
    // The fake dialog answers Yes to the one box it is shown.
    again.world.dialogs.answers = {true};
    OfferToCarryOn(again.card, again.world.ports);
    ASSERT_EQ(again.world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(again.world.dialogs.boxes[0].text,
              "Carry on tonight's game? Round 3 is next, and the scores so far are kept.");
    // The number stays at the last kept round, 2; starting the next round makes it 3, as
    // store.rounds[2] shows.
    EXPECT_EQ(again.card.RoundNumber, 2);
    ASSERT_EQ(again.card.totals.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(again.card.totals[i].name, before[i].name);
        EXPECT_EQ(again.card.totals[i].points, before[i].points);
    }
    // Totals are listed as zero-padded points and a name, so string order is point order: Bob's 5
    // sorts before Ann's 9.
    EXPECT_THAT(again.card.TotalScore.items(), ElementsAre("000005:Bob", "000009:Ann"));

    again.play("dangerous", "Ann", "danger");
    EXPECT_TRUE(again.said("Round Three"));
    EXPECT_FALSE(again.said("Round One"));
    ASSERT_EQ(store.rounds.size(), 3u);
    EXPECT_EQ(store.rounds[2].number, 3);
    // Ann's "danger" in round 3 lifts her 9 to 15, while Bob stays at 5.
    EXPECT_THAT(again.card.TotalScore.items(), ElementsAre("000005:Bob", "000015:Ann"));
}

TEST_F(CarryOn, NoStartsANewGame) {
    // A temporary sitting plays one round and is destroyed at the end of the statement, leaving
    // that round in the store.
    Sitting(work, store, speller).play("startling", "Ann", "start tart");
    Sitting again(work, store, speller);
    OfferToCarryOn(again.card, again.world.ports);  // the fake answers No
    ASSERT_EQ(again.world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(again.card.RoundNumber, 0);
    EXPECT_TRUE(again.card.totals.empty());
    again.play("pacemaker", "Bob", "maker");
    EXPECT_TRUE(again.said("Round One"));
    EXPECT_EQ(store.rounds.back().number, 1);
}

// The latest game is where the numbers last began again; a stopped round scored nobody but
// its players stay on the board.
TEST_F(CarryOn, OnlyTheLatestGameCountsAndAStoppedRoundScoresNobody) {
    // Builds a kept round with one player; the start time differs with the round number.
    const auto round = [](int number, const char* name, int points, bool scored = true) {
        RoundRecord r;
        r.number = number;
        r.startedUtc = "2024-05-01T20:0" + std::to_string(number) + ":00Z";
        r.scored = scored;
        r.players = {PlayerRound{name, points, "", 0, {}}};
        return r;
    };
    // Old's rounds 1 and 2 form an earlier game, and the numbers begin again at Ann's round 1, so
    // only the last three records count. Cy's round 3 is unscored, so Cy stays on the board with 0
    // points.
    const std::vector<RoundRecord> tonight = {round(1, "Old", 50), round(2, "Old", 50),
                                              round(1, "Ann", 7), round(2, "Bob", 4),
                                              round(3, "Cy", 9, false)};
    const std::vector<RoundRecord> game = LatestGame(tonight);
    ASSERT_EQ(game.size(), 3u);
    EXPECT_EQ(game.front().players[0].name, "Ann");
    // No kept rounds give no game.
    EXPECT_TRUE(LatestGame({}).empty());

    // Preloading the store makes the sitting start with these rounds already kept, without playing
    // them.
    store.rounds = tonight;
    Sitting again(work, store, speller);
    again.world.dialogs.answers = {true};
    OfferToCarryOn(again.card, again.world.ports);
    // RoundNumber 3 comes from Cy's unscored round, which is still the latest kept round.
    EXPECT_EQ(again.card.RoundNumber, 3);
    EXPECT_THAT(again.card.TotalScore.items(),
                ElementsAre("000000:Cy", "000004:Bob", "000007:Ann"));
    EXPECT_THAT(again.card.keptThisRun, testing::SizeIs(3));
}

}  // namespace
