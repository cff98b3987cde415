/*
 * Tests the commands that speak the roster and the banned list to chat. Each command sends a
 * heading followed by the names joined with spaces, or one sentence when the list is empty, and a
 * line too long for one message is split between names. The lists themselves must not change and
 * nothing may go to WAOutput.
 */
#include "core/players/Roster.h"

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
using Texts = std::vector<std::string>;

namespace {

using test::PrintTo;

// The two lists of names the host can have spoken: the roster and the banned avatars.
struct NamesCase {
    const char* name;
    void (*click)(Card&, Ports&);
    // The list the case fills before the click.
    WorkingList Card::*list;
    Texts names;
    // The chat lines expected, as UTF-8.
    Texts spoken;
};

class RosterSpeaksNames : public testing::TestWithParam<NamesCase> {};

TEST_P(RosterSpeaksNames, AsAHeadingAndOneLineOrTheEmptyListsSentence) {
    const NamesCase& c = GetParam();
    test::FakeWorld world;
    Card card;
    // The world link is started before any names are added, so the click has a client to send to.
    StartWorldLink(card, world.ports);
    for (const std::string& name : c.names)
        (card.*c.list).add(name);
    c.click(card, world.ports);

    Texts spoken;
    for (const std::string& bytes : world.client.sent)
        spoken.push_back(Cp1252ToUtf8(bytes));
    EXPECT_EQ(spoken, c.spoken);
    // Speaking names must put nothing into WAOutput.
    EXPECT_EQ(card.WAOutput.count(), 0);
    // Speaking must leave the list at its original size.
    EXPECT_EQ((card.*c.list).items().size(), c.names.size());
}

const char* const kPlayersHeading =
    "The following players have participated in the game so far ...";
const char* const kBannedHeading =
    "The following avatars are banned from this game and will be ignored ...";

// "Player01" to "Player30": eight characters each.
Texts players(int first, int last) {
    Texts names;
    for (int i = first; i <= last; ++i)
        names.push_back((i < 10 ? "Player0" : "Player") + std::to_string(i));
    return names;
}

// Joins the names with single spaces and no space at either end.
std::string joined(const Texts& names) {
    std::string line;
    for (const std::string& name : names)
        line += (line.empty() ? "" : " ") + name;
    return line;
}

// The names are spoken in an order that ignores case, so alice comes before Bob. In ManyPlayers,
// 27 names take 27 × 8 + 26 = 242 characters, and a 28th would make 251, so the first line stops
// after Player27.
INSTANTIATE_TEST_SUITE_P(
    , RosterSpeaksNames,
    testing::Values(
        NamesCase{"NoPlayers",
                  &ShowplayersClick,
                  &Card::MasterAvyList,
                  {},
                  {"No players have taken part so far."}},
        NamesCase{"Players",
                  &ShowplayersClick,
                  &Card::MasterAvyList,
                  {"Bob", "alice"},
                  {kPlayersHeading, "alice Bob"}},
        NamesCase{"NobodyBanned", &ShowbannedClick, &Card::Banned, {}, {"No players are banned."}},
        NamesCase{"Banned",
                  &ShowbannedClick,
                  &Card::Banned,
                  {"Bob", "alice"},
                  {kBannedHeading, "alice Bob"}},
        // A line of names too long for one chat message is cut between two names.
        NamesCase{"ManyPlayers",
                  &ShowplayersClick,
                  &Card::MasterAvyList,
                  players(1, 30),
                  {kPlayersHeading, joined(players(1, 27)), joined(players(28, 30))}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
