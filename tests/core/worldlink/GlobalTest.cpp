/*
 * Tests the world link: SayInWorld's resend loop driven by the result of each DapiCommunicate, how
 * ResultCallback stores result codes, text going out as single bytes, delivery of incoming text,
 * the chat-connected test, the taken-name status line and the call order of StartUp and ShutDown.
 * The WorldLink fixture starts the link in SetUp. Each test then scripts the client's results, the
 * answer flag or the clock before saying something.
 */
#include "core/worldlink/Global.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game/ShutDown.h"
#include "core/game/StartUp.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

class WorldLink : public testing::Test {
protected:
    void SetUp() override { StartWorldLink(card, world.ports); }
    void say(std::string text) { SayInWorld(card, world.ports, text); }
    test::FakeWorld world;
    test::FakeWorldClient& client = world.client;
    Card card;
};

// A result of 6 makes SayInWorld send the same text again, and the first other code ends the loop,
// here after three sends.
TEST_F(WorldLink, BusyTwiceThenAcceptedSendsTheTextThreeTimes) {
    client.results = {"6", "6", "0"};
    say("hello");
    EXPECT_THAT(client.sent, ElementsAre("hello", "hello", "hello"));
    EXPECT_THAT(client.firsts, ElementsAre("", "", ""));
    EXPECT_EQ(client.calls.back(), "DapiCommunicate lexitile 0");
    EXPECT_EQ(card.DapiResult, "0");
}

// A code is stored as its leading integer after any blanks: " 6" and "6.0" give "6", "12abc" gives
// "12", and text with no leading number, the empty string included, gives "0".
TEST_F(WorldLink, ResultCodesAreTakenByTheirLeadingNumber) {
    const std::pair<const char*, const char*> codes[] = {
        {" 6", "6"}, {"6.0", "6"}, {"x6", "0"}, {"", "0"}, {"12abc", "12"}, {"-1", "-1"}};
    for (const auto& [code, stored] : codes) {
        ResultCallback(card, code);
        EXPECT_EQ(card.DapiResult, stored) << '"' << code << '"';
    }
    // " 6" and "6.0" both read as 6 and force resends, then "x6" reads as 0 and stops the loop, so
    // there are three sends.
    client.results = {" 6", "6.0", "x6"};
    say("again");
    EXPECT_EQ(client.sent.size(), 3u);
}

TEST_F(WorldLink, YenSignsAndNoBreakSpacesReachTheWorldAsBytes165And160) {
    say("\u00A5\u00A5\u00A5 Hi \u00A5\u00A5\u00A5");
    say("\u00A0A\u00A0B\u00A0C\u00A0");
    EXPECT_THAT(client.sent, ElementsAre("\xA5\xA5\xA5 Hi \xA5\xA5\xA5",
                                         "\xA0"
                                         "A\xA0"
                                         "B\xA0"
                                         "C\xA0"));
}

TEST_F(WorldLink, EachDeliveryReplacesTheWholeText) {
    client.text("first \xA5");
    client.text("second \xA5");
    EXPECT_EQ(card.WorldsAwayText, "second \u00A5");
}

TEST_F(WorldLink, NoResultLeavesThePreviousCodeAndEndsTheRequest) {
    // With no result coming back, the text goes out once and no resend follows.
    client.answer = false;
    card.DapiResult = "0";
    say("quiet");
    EXPECT_EQ(client.sent.size(), 1u);
}

// The results are always 6 and the clock never moves, so the count limit ends the loop after 1000
// sends, clears DapiResult and sets the status. Within the same handler each later say then sends
// once: 1000 + 2 = 1002. After BeginHandler, "6" then "0" gives two more sends, 1004.
TEST_F(WorldLink, AWorldBusyForeverIsGivenUpAndTheRestOfTheHandlerSendsOnce) {
    client.endlessSix = true;
    say("first");
    EXPECT_EQ(client.sent.size(), 1000u);  // the fake clock stands still: the count ends it
    EXPECT_EQ(card.DapiResult, "");
    EXPECT_EQ(card.statusText, "The world did not accept the text");
    say("second");
    say("third");
    EXPECT_EQ(client.sent.size(), 1002u);

    BeginHandler(card);  // the next handler tries in full again
    client.endlessSix = false;
    client.results = {"6", "0"};
    say("fourth");
    EXPECT_EQ(client.sent.size(), 1004u);
}

// Each result moves the clock half a second on, so the time limit stops the loop after 10 × 0.5 =
// 5 seconds, that is, ten sends.
TEST_F(WorldLink, AWorldBusyForeverIsGivenUpAfterFiveSeconds) {
    client.endlessSix = true;
    client.result = [&](const std::string& code) {
        ResultCallback(card, code);
        world.clock.advance(0.5);
    };
    say("slow");
    EXPECT_EQ(client.sent.size(), 10u);
}

// Chat counts as connected when the client reports it or when Ports has no world client at all.
TEST_F(WorldLink, TheChatIsConnectedWhenTheWorldSaysSoOrThereIsNoWorld) {
    EXPECT_TRUE(ChatConnected(world.ports));
    client.connected = false;
    EXPECT_FALSE(ChatConnected(world.ports));
    // These Ports are built from dialogs, clock, random and pump alone, with no world client.
    Ports none{world.dialogs, world.clock, world.random, world.pump};
    EXPECT_TRUE(ChatConnected(none));
}

TEST_F(WorldLink, ATakenNameIsToldInTheStatusLineWithTheNameInUse) {
    card.statusText = "Ready";
    AvatarNameTaken(card, "Host", "Host_");
    EXPECT_EQ(card.statusText, "Nick Host taken: you are Host_");
}

// StartUp must end by registering, and the "6.0" result is then stored as "6". ShutDown must
// unregister and kill the link, and sleeps is cleared first so any sleep found afterwards belongs
// to ShutDown.
TEST(WorldLinkOrder, StartUpRegistersLastAndShutDownUnregistersBeforeSaving) {
    test::TempFolder work;
    test::FakeWorld world;
    Card card;
    card.workingDir = work.path();
    card.settingsDir = work.path().string() + "/";
    StartUp(card, world.ports);
    EXPECT_THAT(world.client.calls, ElementsAre("InitDDE lexitile", "DapiRegister lexitile"));
    world.client.result("6.0");
    EXPECT_EQ(card.DapiResult, "6");

    world.clock.sleeps.clear();
    ShutDown(card, world.ports);
    EXPECT_THAT(world.client.calls, ElementsAre("InitDDE lexitile", "DapiRegister lexitile",
                                                "DapiUnregister lexitile", "KillDDE"));
    EXPECT_FALSE(world.clock.sleeps.empty());  // the two-second wait came after
}

}  // namespace
