#pragma once

#include "Clock.h"
#include "Dialogs.h"
#include "EventPump.h"
#include "Random.h"

namespace lexitile {

class WorldClient;
class SpellEngine;

// What the core asks of the outside world; the application passes real ones, tests fakes.
struct Ports {
    Dialogs& dialogs;
    Clock& clock;
    Random& random;
    EventPump& pump;
    WorldClient* world = nullptr;  // the chat world; none in tests that speak to nobody
    SpellEngine* spell = nullptr;  // the spell checker
};

}  // namespace lexitile
