/*
 * Two waits that loop on the monotonic clock until a fixed deadline passes: the one-second wait
 * has the pump run pending work meanwhile, and the two-second wait only sleeps.
 */
#include "core/shell/Waits.h"

namespace lexitile {

void WaitOneSecond(Ports& ports) {
    const double end = ports.clock.monotonic() + 1.0;
    for (double now = ports.clock.monotonic(); now < end; now = ports.clock.monotonic()) {
        // The time left bounds each pump run, and the clock is read again because a run may return
        // early.
        ports.pump.runPending(end - now);
    }
}

void TwoSecondWait(Ports& ports) {
    const double end = ports.clock.monotonic() + 2.0;
    for (double now = ports.clock.monotonic(); now < end; now = ports.clock.monotonic()) {
        ports.clock.sleepFor(end - now);
    }
}

}  // namespace lexitile
