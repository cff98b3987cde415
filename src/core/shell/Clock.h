#pragma once

namespace lexitile {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, with fractions; seeds the random generator.
    virtual double timeOfDay() = 0;
    // Seconds from an arbitrary start that never jumps: waits and the countdown use it, so
    // midnight and clock changes do nothing to them.
    virtual double monotonic() = 0;
    // Seconds since 1970 in UTC: when a round was played, for the results kept.
    virtual double utcNow() = 0;
    // Blocks for about the given time, letting nothing else run.
    virtual void sleepFor(double seconds) = 0;
};

}  // namespace lexitile
