// The end of the countdown over a link that holds the host's lines back.
#include "core/game/ChoosingWords.h"
#include "core/game/RoundEnd.h"
#include "core/rounds/Countdown.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>

#include "core/rounds/RoundStart.h"
#include "core/rounds/WordChoice.h"
#include "core/shell/Announcement.h"
#include "core/shell/Tables.h"
#include "core/text/CodePage.h"
#include "core/worldlink/Global.h"
#include "support/CaseName.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::Contains;
using testing::Not;

namespace {

using test::PrintTo;

struct EndCase {
    const char* name;
    double sentAfter;       // seconds after "Time is up" was said until the held lines go out
    bool lateAnswerCounts;  // the answer sent on seeing the ten-second warning
    double minEnd, maxEnd;  // seconds from "Time is up" said to the last capture done
};

class RoundEnd : public testing::TestWithParam<EndCase> {
protected:
    void SetUp() override {
        card.workingDir = work.path();
        BuildTables(card, world.ports);
        StartWorldLink(card, world.ports);
        card.Banner = Framed(" Corvane Lexitiles ");
        card.Host = "Host";
        card.TimeLimitText = "1";
        card.WordList.assign({"startling"});
        card.WordList.setSelectedIndex(0);
        WordListClick(card, world.ports);
        world.client.transcript = Utf8ToCp1252("Host: " + card.Banner + "\r\n");
    }

    test::TempFolder work;
    test::FakeWorld world;
    Card card;
};

// The last answers are read two seconds after the players could see that time is up, so an
// answer to the last warning still counts however slowly the link sends.
TEST_P(RoundEnd, TheLastCaptureFollowsTheLinesThatWentOut) {
    const EndCase& c = GetParam();
    ShowWordClick(card, world.ports);
    const std::size_t held = 6;  // the ten-second warning, its three rows, round, time is up
    double timeIsUpSaid = -1;
    world.pump.onPump = [&] {
        // Only the round end waits here: the start sent everything at once.
        if (timeIsUpSaid < 0)
            timeIsUpSaid = world.clock.mono;
        EXPECT_FALSE(card.ShowWord.enabled);
        EXPECT_FALSE(card.timerEnabled);
        EXPECT_EQ(card.RoundInProgress, 1);
        world.client.stalled = world.clock.mono < timeIsUpSaid + c.sentAfter;
        // The first held line, the warning, has reached the players: one answers at once.
        if (world.client.waiting == held - 1 && !world.client.transcript.ends_with("tart\r\n")) {
            world.client.transcript += "ESP from Late: tart\r\n";
        }
    };
    for (int second = 1; card.RoundInProgress == 1 && second < 200; ++second) {
        world.clock.advance(1.0);
        if (second == 50) {  // from the ten-second warning on, the link holds every line
            world.client.holdEachLine = true;
            world.client.stalled = true;
        }
        MyTimerTick(card, world.ports);
    }
    ASSERT_EQ(card.RoundInProgress, -1);
    ASSERT_GE(timeIsUpSaid, 0);
    // The capture, and the checking after it, take no time on the fake clock.
    const double ended = world.clock.mono - timeIsUpSaid;
    EXPECT_GE(ended, c.minEnd);
    EXPECT_LE(ended, c.maxEnd);
    if (c.lateAnswerCounts) {
        EXPECT_THAT(card.ESPList.items(), Contains("Late: tart"));
    } else {
        EXPECT_THAT(card.ESPList.items(), Not(Contains("Late: tart")));
    }
}

// A world that answers players itself hears the round open as it starts, and close only once
// its last answers have been read.
TEST_F(RoundEnd, TheWorldHearsTheRoundCloseAfterTheLastCapture) {
    ShowWordClick(card, world.ports);
    EXPECT_THAT(world.client.calls, Contains("RoundOpened 1"));
    EXPECT_THAT(world.client.calls, Not(Contains("RoundClosed")));
    for (int second = 1; card.RoundInProgress == 1 && second < 200; ++second) {
        world.clock.advance(1.0);
        MyTimerTick(card, world.ports);
    }
    ASSERT_EQ(card.RoundInProgress, -1);
    const auto& calls = world.client.calls;
    const auto closed = std::find(calls.begin(), calls.end(), "RoundClosed");
    ASSERT_NE(closed, calls.end());
    EXPECT_EQ(*(closed - 1), "DapiGetAllText lexitile");
    EXPECT_EQ(std::find(closed + 1, calls.end(), "DapiGetAllText lexitile"), calls.end());
}

constexpr double kNever = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Links, RoundEnd,
                         testing::Values(EndCase{"SentThreeSecondsLate", 3, true, 5, 5.5},
                                         EndCase{"NeverSent", kNever, false, 32, 32.25}),
                         [](const testing::TestParamInfo<EndCase>& info) {
                             return info.param.name;
                         });

}  // namespace
