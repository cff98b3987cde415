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
};

}  // namespace lexitile
