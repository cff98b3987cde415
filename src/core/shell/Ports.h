#pragma once

#include "core/shell/Clock.h"
#include "core/shell/Dialogs.h"
#include "core/shell/EventPump.h"
#include "core/shell/Random.h"

namespace lexitile {

class WorldClient;
class SpellEngine;
class PossibleWords;
class ResultsStore;
class LanguageEngines;
class TextsPort;

// What the core asks of the outside world; the application passes real ones, tests fakes.
struct Ports {
    Dialogs& dialogs;
    Clock& clock;
    Random& random;
    EventPump& pump;
    WorldClient* world = nullptr;          // the chat world; none in tests that speak to nobody
    SpellEngine* spell = nullptr;          // the spell checker
    PossibleWords* possible = nullptr;     // what a grid holds; none: the card cannot tell
    ResultsStore* results = nullptr;       // where finished rounds are kept; none in most tests
    LanguageEngines* languages = nullptr;  // what follows the game's language; none: English
    const TextsPort* texts = nullptr;      // what is said, translated; none: English
};

}  // namespace lexitile
