// Seasons: "Season leaders" speaks the top ten through the output queue, the leader last;
// a new season is begun only when the host names it, and never under a name already taken.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/results/SeasonCommands.h"
#include "core/shell/Announcement.h"
#include "core/text/CodePage.h"
#include "core/worldlink/Global.h"
#include "support/FakePorts.h"
#include "support/StoredRounds.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Builds a player's round from a name and a points total only, with no words; the season tests
// need nothing more from a round than these two.
PlayerRound scored(const std::string& name, int points) {
    PlayerRound player;
    player.name = name;
    player.points = points;
    return player;
}

// Points the fake world's results port at the in-memory store before StartWorldLink joins the card
// to the fake world, so season commands read the store and their spoken lines land in
// world.client.sent.
class Seasons : public testing::Test {
protected:
    void SetUp() override {
        world.ports.results = &store;
        StartWorldLink(card, world.ports);
    }

    // The client receives Windows-1252 bytes; turning each back into UTF-8 lets the expectations
    // be written as plain strings.
    std::vector<std::string> said() const {
        std::vector<std::string> out;
        for (const std::string& bytes : world.client.sent)
            out.push_back(Cp1252ToUtf8(bytes));
        return out;
    }

    test::FakeWorld world;
    test::StoredRounds store;
    Card card;
};

// Traced: P1 to P12 score i points in each of two identical rounds, so Pi has 2i in 2 rounds;
// banned Eve's 200 are dropped. The top ten run from P12 (24) down to P3 (6), spoken rank 10 first
// (P3, 6 points) and rank 1 (P12, 24 points) last.
TEST_F(Seasons, SeasonLeadersSpeaksTheTopTenLeaderLastWithoutTheBanned) {
    store.seasonList.push_back({1, "Season 1", "2024-05-01T20:00:00Z"});
    RoundRecord round;
    for (int i = 1; i <= 12; ++i)
        round.players.push_back(scored("P" + std::to_string(i), i));
    round.players.push_back(scored("Eve", 100));
    store.rounds = {round, round};
    card.Banned.add("Eve");

    SeasonLeadersClick(card, world.ports);
    std::vector<std::string> expected = {Framed(" Season leaders: Season 1 ")};
    for (int rank = 10; rank >= 1; --rank)
        expected.push_back(std::to_string(rank) + ". P" + std::to_string(13 - rank) + "  " +
                           std::to_string(2 * (13 - rank)) + " points in 2 rounds");
    EXPECT_EQ(said(), expected);
    // The lines reach the client, yet the card's WAOutput is required to be empty afterwards.
    EXPECT_EQ(card.WAOutput.count(), 0);
}

TEST_F(Seasons, SeasonLeadersWithNoScoresSaysSo) {
    SeasonLeadersClick(card, world.ports);
    EXPECT_THAT(said(), ElementsAre("No scores this season yet."));
}

// Cancel, a blank name and a taken name each leave the one season as it was; a refusal comes as a
// second box after the prompt, while Cancel shows only the prompt.
TEST_F(Seasons, ANewSeasonBeginsOnlyWhenTheHostGivesItANewName) {
    store.seasonList.push_back({1, "Season 1", "2024-05-01T20:00:00Z"});
    struct Case {
        std::optional<std::string> typed;  // nothing: Cancel
        const char* refusal;               // nothing when the season begins
    };
    // " Season 1" is refused as taken, so the typed name is trimmed before it is compared with the
    // seasons already stored.
    for (const Case& c : {Case{std::nullopt, nullptr}, Case{"   ", "A season needs a name."},
                          Case{" Season 1", "There is a season called \"Season 1\" already."}}) {
        world.dialogs.boxes.clear();
        world.dialogs.typed = {c.typed};
        NewSeasonClick(card, world.ports);
        EXPECT_THAT(store.seasonList, SizeIs(1));
        if (c.refusal) {
            ASSERT_THAT(world.dialogs.boxes, SizeIs(2));
            EXPECT_EQ(world.dialogs.boxes[1].text, c.refusal);
        } else {
            EXPECT_THAT(world.dialogs.boxes, SizeIs(1));
        }
    }

    world.dialogs.boxes.clear();
    // The blanks around the typed name are trimmed from the stored season name, as the next lines
    // expect.
    world.dialogs.typed = {"  Winter League "};
    NewSeasonClick(card, world.ports);
    ASSERT_THAT(store.seasonList, SizeIs(2));
    EXPECT_EQ(store.seasonList[1].name, "Winter League");
    EXPECT_EQ(store.seasonList[1].startedUtc, "2024-05-01T20:00:00Z");
    ASSERT_THAT(world.dialogs.boxes, SizeIs(1));
    EXPECT_EQ(world.dialogs.boxes[0].kind, "text");
    EXPECT_EQ(world.dialogs.boxes[0].title, "New Season");
    EXPECT_EQ(card.statusText, "Winter League has begun");
    // Beginning a season says nothing in the world; only the store, the prompt box and the status
    // text change.
    EXPECT_THAT(said(), SizeIs(0));
}

}  // namespace
