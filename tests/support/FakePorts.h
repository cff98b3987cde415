#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/shell/Ports.h"
#include "support/FakeWorldClient.h"

namespace lexitile::test {

struct Box {
    std::string kind;  // "info", "yesno" or "text"
    std::string text;
    std::string title;
};

class FakeDialogs : public Dialogs {
public:
    void information(const std::string& text, const std::string& title) override {
        if (beforeBox)
            beforeBox();
        boxes.push_back({"info", text, title});
    }
    bool askYesNo(const std::string& text, const std::string& title) override {
        if (beforeBox)
            beforeBox();
        boxes.push_back({"yesno", text, title});
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> askText(const std::string& text, const std::string& title,
                                       const std::string&) override {
        if (beforeBox)
            beforeBox();
        boxes.push_back({"text", text, title});
        if (typed.empty())
            return std::nullopt;
        std::optional<std::string> a = typed.front();
        typed.pop_front();
        return a;
    }
    std::vector<Box> boxes;
    std::deque<bool> answers;  // Yes/No answers in order; No when empty
    // What the host types, in order (nothing: Cancel); Cancel when empty.
    std::deque<std::optional<std::string>> typed;
    // Runs as each box opens, before it is recorded: a test can note what came before it.
    std::function<void()> beforeBox;
};

// Time moves only when the code sleeps or lets events run, or the test moves it.
class FakeClock : public Clock {
public:
    double timeOfDay() override { return tod; }
    double monotonic() override { return mono; }
    double utcNow() override { return utc; }
    void sleepFor(double seconds) override {
        sleeps.push_back(seconds);
        advance(seconds);
    }
    void advance(double seconds) {
        mono += seconds;
        tod += seconds;
        utc += seconds;
        if (tod >= 86400)
            tod -= 86400;
    }
    double tod = 12 * 3600;
    double mono = 1000;
    double utc = 1714593600;  // 2024-05-01 20:00:00 UTC
    std::vector<double> sleeps;
};

class FakeRandom : public Random {
public:
    void seed(double value) override { seeds.push_back(value); }
    double next() override {
        if (values.empty())
            return 0.5;
        const double v = values.front();
        values.pop_front();
        return v;
    }
    std::vector<double> seeds;
    std::deque<double> values;
};

class FakeEventPump : public EventPump {
public:
    explicit FakeEventPump(FakeClock& clock) : clock_(clock) {}
    void runPending(double maxSeconds) override {
        ++pumps;
        if (onPump)
            onPump();
        if (world)
            world->sendOneWaiting();
        clock_.advance(maxSeconds < 0.25 ? maxSeconds : 0.25);
    }
    void repaint() override { ++repaints; }
    int pumps = 0;
    int repaints = 0;
    std::function<void()> onPump;
    FakeWorldClient* world = nullptr;  // sends a waiting line of it each time events run

private:
    FakeClock& clock_;
};

// Everything a core test needs, wired together.
struct FakeWorld {
    FakeDialogs dialogs;
    FakeClock clock;
    FakeRandom random;
    FakeEventPump pump{clock};
    FakeWorldClient client;
    Ports ports{dialogs, clock, random, pump, &client};
    FakeWorld() { pump.world = &client; }
};

}  // namespace lexitile::test
