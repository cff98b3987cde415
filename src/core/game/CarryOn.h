#pragma once

// Carrying tonight's game on after the program was closed and started again: the round
// numbers go on from the last one kept, and the running totals are counted again from the
// rounds the results file holds.

#include <vector>

#include "core/results/RoundRecord.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The rounds of the latest game among tonight's (oldest first): a game numbers its rounds on
// from one, so a new game begins where a number is not above the one before it.
std::vector<RoundRecord> LatestGame(const std::vector<RoundRecord>& tonight);

// At start, when tonight's sitting has rounds, asks once (Yes the default) whether to carry
// that game on. Yes: the next round is numbered after the last kept, and the running totals
// hold the kept rounds' points (the banned left out). No: a new game, as on any start.
void OfferToCarryOn(Card& card, Ports& ports);

}  // namespace lexitile
