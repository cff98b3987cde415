#pragma once

#include "Clock.h"
#include "Dialogs.h"
#include "EventPump.h"
#include "Random.h"

namespace lexitile {

// What the core asks of the outside world; the application passes real ones, tests fakes.
struct Ports {
    Dialogs& dialogs;
    Clock& clock;
    Random& random;
    EventPump& pump;
};

}  // namespace lexitile
