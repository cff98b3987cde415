#include "core/players/SpotPrize.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/players/BanList.h"
#include "core/text/CodePage.h"
#include "core/worldlink/Global.h"
#include "support/CaseName.h"
#include "support/FakePorts.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

namespace {

using test::PrintTo;

class SpotPrize : public testing::Test {
protected:
    void SetUp() override { StartWorldLink(card, world.ports); }

    // Draws with the generator giving `value`; returns the winner's line, unframed.
    std::string draw(double value) {
        world.random.values.push_back(value);
        const std::size_t before = world.client.sent.size();
        SpotprizeClick(card, world.ports);
        EXPECT_EQ(world.client.sent.size(), before + 3);
        const std::string line = Cp1252ToUtf8(world.client.sent.back());
        const std::string yen = "\u00A5\u00A5\u00A5 ";
        EXPECT_TRUE(line.starts_with(yen)) << line;
        return line.substr(yen.size(), line.size() - 2 * yen.size());
    }

    void ban(const std::string& name) {
        for (int i = 0; i < card.MasterAvyList.count(); ++i) {
            if (card.MasterAvyList.at(i) == name)
                card.MasterAvyList.setSelectedIndex(i);
        }
        world.dialogs.answers.push_back(true);
        MasterAvyListClick(card, world.ports);
        ASSERT_EQ(card.Banned.count(), 1);
    }

    test::FakeWorld world;
    Card card;
};

TEST_F(SpotPrize, AnEmptyRosterDrawsNothingAndSaysNothing) {
    SpotprizeClick(card, world.ports);
    EXPECT_THAT(world.client.sent, IsEmpty());
    EXPECT_THAT(world.random.seeds, IsEmpty());
    EXPECT_EQ(card.prizewinners.count(), 0);
}

TEST_F(SpotPrize, AnnouncesInThreeLinesFromAClockSeed) {
    card.MasterAvyList.assign({"Ann", "Bob", "Cy"});
    world.random.values.push_back(0.5);
    SpotprizeClick(card, world.ports);
    EXPECT_THAT(world.client.sent, ElementsAre("\xA5\xA5\xA5 Spot Prize Coming Up \xA5\xA5\xA5",
                                               "\xA5\xA5\xA5 and the winner is \xA5\xA5\xA5",
                                               "\xA5\xA5\xA5 Bob \xA5\xA5\xA5"));
    EXPECT_THAT(world.random.seeds, ElementsAre(world.clock.tod));
    EXPECT_THAT(card.prizewinners.items(), ElementsAre("Bob"));
}

// A story of draws: before each draw the roster may change ("-Cy" bans Cy, "+Dan" joins);
// the generator gives `value`; `winner` must win.
struct Draw {
    std::string change;
    double value;
    std::string winner;
};

struct CycleCase {
    const char* name;
    Texts roster;
    std::vector<Draw> draws;
    Texts winnersAfter;
};

class SpotPrizeCycles : public SpotPrize, public testing::WithParamInterface<CycleCase> {};

TEST_P(SpotPrizeCycles, EveryoneWinsOnceBeforeAnyoneWinsAgain) {
    card.MasterAvyList.assign(GetParam().roster);
    Texts winners;
    for (const Draw& step : GetParam().draws) {
        if (step.change.starts_with("-"))
            ban(step.change.substr(1));
        if (step.change.starts_with("+"))
            card.MasterAvyList.add(step.change.substr(1));
        winners.push_back(draw(step.value));
    }
    Texts expected;
    for (const Draw& step : GetParam().draws)
        expected.push_back(step.winner);
    EXPECT_EQ(winners, expected);
    EXPECT_EQ(card.prizewinners.items(), GetParam().winnersAfter);
}

// The generator's value picks among those who have not won yet in this cycle, in roster
// order: 0 the first, 0.9 the last.
INSTANTIATE_TEST_SUITE_P(
    , SpotPrizeCycles,
    testing::Values(
        CycleCase{"RosterOfOne",
                  {"Ann"},
                  {{"", 0.9, "Ann"}, {"", 0.0, "Ann"}, {"", 0.5, "Ann"}},
                  {"Ann"}},
        CycleCase{"ThreeThenANewCycle",
                  {"Ann", "Bob", "Cy"},
                  {{"", 0.5, "Bob"}, {"", 0.0, "Ann"}, {"", 0.9, "Cy"}, {"", 0.9, "Cy"}},
                  {"Cy"}},
        // Everybody else has won when a winner is banned: the next draw begins a new cycle
        // among those left.
        CycleCase{"BannedWinnerAfterAllOthersWon",
                  {"Ann", "Bob", "Cy"},
                  {{"", 0.0, "Ann"}, {"", 0.0, "Bob"}, {"", 0.0, "Cy"}, {"-Ann", 0.0, "Bob"}},
                  {"Bob"}},
        // Bob has not won when Cy, a winner, is banned: Bob is drawn before Ann wins again,
        // although the winners are now as many as the roster.
        CycleCase{"BannedWinnerMidCycle",
                  {"Ann", "Bob", "Cy"},
                  {{"", 0.0, "Ann"}, {"", 0.9, "Cy"}, {"-Cy", 0.0, "Bob"}, {"", 0.0, "Ann"}},
                  {"Ann"}},
        CycleCase{"LateJoinerTakesPartInTheCycle",
                  {"Ann", "Bob"},
                  {{"", 0.0, "Ann"}, {"+Dan", 0.9, "Dan"}, {"", 0.9, "Bob"}, {"", 0.0, "Ann"}},
                  {"Ann"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
