// The world the host chooses while the card runs: the card's link moves with the choice.
#include "engines/SwitchableWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace lexitile;
using testing::ElementsAre;

namespace {

// Records what reaches it, to see the switch carry the card's link across.
class Recorder : public WorldClient {
public:
    void InitDDE(const std::string& app, ResultCallback r, NoticeCallback, TextCallback) override {
        calls.push_back("init " + app);
        result = std::move(r);
    }
    void DapiRegister(const std::string&) override { calls.push_back("register"); }
    void DapiCommunicate(const std::string&, std::int16_t, std::string&, std::string& s) override {
        calls.push_back("say " + s);
        if (result)
            result("0");
    }
    void DapiGetAllText(const std::string&) override { calls.push_back("text"); }
    void DapiUnregister(const std::string&) override { calls.push_back("unregister"); }
    void KillDDE() override {
        calls.push_back("kill");
        result = nullptr;
    }
    bool Connected() const override { return connected; }
    void RoundOpened(int n) override { calls.push_back("open " + std::to_string(n)); }
    void RoundClosed() override { calls.push_back("closed"); }
    std::vector<std::string> calls;
    ResultCallback result;
    bool connected = true;
};

TEST(SwitchableWorldTest, TheCardsLinkMovesToTheChosenWorld) {
    Recorder a, b;
    SwitchableWorld world(a);
    std::string results;
    world.InitDDE(
        "app", [&](const std::string& c) { results += c; }, nullptr, nullptr);
    world.DapiRegister("app");
    world.switchTo(b);
    std::string first, second = "hi";
    world.DapiCommunicate("app", 0, first, second);
    world.DapiGetAllText("app");
    EXPECT_THAT(a.calls, ElementsAre("init app", "register", "unregister", "kill"));
    EXPECT_THAT(b.calls, ElementsAre("init app", "register", "say hi", "text"));
    EXPECT_EQ(results, "0");
}

TEST(SwitchableWorldTest, TheCardAsksTheChosenWorldWhetherItIsConnected) {
    Recorder a, b;
    b.connected = false;
    SwitchableWorld world(a);
    EXPECT_TRUE(world.Connected());
    world.switchTo(b);
    EXPECT_FALSE(world.Connected());
}

}  // namespace

namespace {

// A world chosen while a round runs acknowledges answers to that round; one left is told
// nothing more.
TEST(SwitchableWorldTest, AWorldChosenMidRoundHearsWhichRoundIsOpen) {
    Recorder a, b, c;
    SwitchableWorld world(a);
    world.RoundOpened(3);
    world.switchTo(b);
    world.RoundClosed();
    world.switchTo(c);
    EXPECT_THAT(a.calls, ElementsAre("open 3"));
    EXPECT_THAT(b.calls, ElementsAre("open 3", "closed"));
    EXPECT_THAT(c.calls, ElementsAre());
}

}  // namespace
