#pragma once

#include <chrono>
#include <string>

#include "shell/Ports.h"

namespace lexitile::bench {

// Real monotonic time, but waits cost nothing: the benchmarks measure the work, not the
// program's fixed pauses.
class NoWaitClock : public Clock {
public:
    double timeOfDay() override { return 43200; }
    double monotonic() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
                   .count() +
               skipped_;
    }
    void sleepFor(double seconds) override { skipped_ += seconds; }

private:
    double skipped_ = 0;
};

class SilentDialogs : public Dialogs {
public:
    void information(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
};

class FixedRandom : public Random {
public:
    void seed(double) override {}
    double next() override { return 0.5; }
};

class NoEvents : public EventPump {
public:
    void runPending(double) override {}
    void repaint() override {}
};

struct BenchPorts {
    SilentDialogs dialogs;
    NoWaitClock clock;
    FixedRandom random;
    NoEvents pump;
    Ports ports{dialogs, clock, random, pump};
};

}  // namespace lexitile::bench
