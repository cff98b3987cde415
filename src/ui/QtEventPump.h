#pragma once

#include <functional>
#include <utility>

#include "core/shell/EventPump.h"

// Lets the core's waits run the Qt event loop, and shows the card before a handler blocks.
class QtEventPump : public lexitile::EventPump {
public:
    // showNow brings the widgets up to the card and paints them, running no handler.
    explicit QtEventPump(std::function<void()> showNow) : showNow_(std::move(showNow)) {}

    void runPending(double maxSeconds) override;
    void repaint() override { showNow_(); }

private:
    std::function<void()> showNow_;
};
