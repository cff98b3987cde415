#pragma once

// After a round: how many words and points the grid held, its longest words, the words
// nobody found and each player's share of the points, said in the world.

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Options > Show > "What was possible": the whole report, once the round is over and until
// another word is chosen. Says nothing while a round runs; when the card cannot tell what
// the grid held, the status bar's second field says why.
void WhatWasPossibleClick(Card& card, Ports& ports);

// The end of a scored round: the accepted words become candidates, and the first two lines
// of the report are said when the host asked for them.
void AfterScores(Card& card, Ports& ports);

}  // namespace lexitile
