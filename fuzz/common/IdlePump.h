#pragma once

#include "StillClock.h"
#include "core/shell/EventPump.h"

namespace lexitile::fuzz {

// No events are pending; letting them run only lets the time pass.
class IdlePump : public EventPump {
public:
    explicit IdlePump(StillClock& clock) : clock_(clock) {}
    void runPending(double maxSeconds) override { clock_.sleepFor(maxSeconds); }
    void repaint() override {}

private:
    StillClock& clock_;
};

}  // namespace lexitile::fuzz
