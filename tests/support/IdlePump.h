#pragma once

#include "core/shell/Clock.h"
#include "core/shell/EventPump.h"

namespace lexitile::test {

// No events are pending; letting them run only lets the time pass, at once where the clock
// skips its waits.
class IdlePump : public EventPump {
public:
    explicit IdlePump(Clock& clock) : clock_(clock) {}
    void runPending(double maxSeconds) override { clock_.sleepFor(maxSeconds); }
    void repaint() override {}

private:
    Clock& clock_;
};

}  // namespace lexitile::test
