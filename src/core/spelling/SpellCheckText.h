#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Checks the words of txtSubmitted with ports.spell and adds each misspelled occurrence, as
// written, to BadSpells, which it never clears: callers batch words and add up the results.
// Progress and failure show in the status text and the pointer only, never in a box.
void SpellCheckText(Card& card, Ports& ports);

}  // namespace lexitile
