#pragma once

// What follows the language the game's words are played in, beyond the card: the spell
// checker's dictionary, the candidate words of what a grid holds, the computer players' words.

#include "core/rules/Languages.h"

namespace lexitile {

class LanguageEngines {
public:
    virtual ~LanguageEngines() = default;
    // From the next word checked on, everything plays in this language.
    virtual void use(const Language& language) = 0;
    // Called on a thread of its own, beside the card, before use(): loads what use() would
    // load on the card's thread (dictionaries and lists take seconds), touching nothing the
    // card uses meanwhile. Nothing by default.
    virtual void prepare(const Language& /*language*/) {}
};

}  // namespace lexitile
