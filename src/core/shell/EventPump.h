#pragma once

namespace lexitile {

class EventPump {
public:
    virtual ~EventPump() = default;
    // Lets pending events (timer ticks, clicks) run, waiting at most maxSeconds for one.
    virtual void runPending(double maxSeconds) = 0;
    // Shows the card's current state now, running no handler: for a handler that is about
    // to block.
    virtual void repaint() = 0;
};

}  // namespace lexitile
