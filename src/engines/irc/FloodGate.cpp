/*
 * Paces lines as a leaky bucket: used_ drains one line per kSecondsPerLine of elapsed time, never
 * below zero, and a line may go while used_ plus one stays within kBurst.
 */
#include "engines/irc/FloodGate.h"

#include <algorithm>

namespace lexitile {

void FloodGate::refill(double now) {
    if (now > last_)
        used_ = std::max(0.0, used_ - (now - last_) / kSecondsPerLine);
    // last_ never moves back, so a clock reading earlier than the last one refills nothing.
    last_ = std::max(last_, now);
}

bool FloodGate::maySend(double now) {
    refill(now);
    return used_ + 1 <= kBurst + 1e-9;
}

void FloodGate::sent(double now) {
    refill(now);
    used_ += 1;
}

double FloodGate::wait(double now) {
    refill(now);
    // With used_ at 4: (4 + 1 - 4) * 2 gives 2 seconds.
    return std::max(0.0, (used_ + 1 - kBurst) * kSecondsPerLine);
}

}  // namespace lexitile
