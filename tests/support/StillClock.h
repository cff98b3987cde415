#pragma once

#include "core/shell/Clock.h"

namespace lexitile::test {

// Time moves only when the code waits, and then at once: no run ever sleeps.
class StillClock : public Clock {
public:
    double timeOfDay() override { return 12 * 3600 + now; }
    double monotonic() override { return now; }
    void sleepFor(double seconds) override { now += seconds > 0 ? seconds : 0.001; }
    double utcNow() override { return 1714593600 + now; }  // a fixed day, moving as the clock
    double now = 1000;
};

}  // namespace lexitile::test
