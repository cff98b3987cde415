#pragma once

// What the card reaches outside itself, given to the window when it is made: the program's
// clock and random generator, and the world, the spell checker, what a grid holds and where
// rounds are kept (each may be missing, as in tests that need none). Without dialogs the card
// shows the core's boxes as Qt message boxes.

#include "core/shell/Clock.h"
#include "core/shell/Dialogs.h"
#include "core/shell/Random.h"

namespace lexitile {
class WorldClient;
class SpellEngine;
class PossibleWords;
class ResultsStore;
class LanguageEngines;
class TextsPort;
}  // namespace lexitile

struct CardPorts {
    lexitile::Clock& clock;
    lexitile::Random& random;
    lexitile::Dialogs* dialogs = nullptr;
    lexitile::WorldClient* world = nullptr;
    lexitile::SpellEngine* spell = nullptr;
    lexitile::PossibleWords* possible = nullptr;
    lexitile::ResultsStore* results = nullptr;
    lexitile::LanguageEngines* languages = nullptr;
    const lexitile::TextsPort* texts = nullptr;  // what is said, translated; none: English
};
