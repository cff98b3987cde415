/*
 * The Clock for the running program: real times from the standard library's clocks, and real
 * sleeping.
 */
#pragma once

#include "core/shell/Clock.h"

namespace lexitile {

class SystemClock : public Clock {
public:
    double timeOfDay() override;
    double monotonic() override;
    double utcNow() override;
    void sleepFor(double seconds) override;
};

}  // namespace lexitile
