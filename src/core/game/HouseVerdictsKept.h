#pragma once

// The host's house lists kept current for everything that judges words: the round's answers
// (card.house) and the words a grid holds.

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Reads the house lists again when a file changed, and hands them to the candidate words.
void KeepHouseVerdicts(Card& card, Ports& ports);

}  // namespace lexitile
