// The card's wiring for the round: Show Word, the timer, the time limit, the score boards and rules.
#include "ui/Lexitile.h"

void Lexitile::wireRound() {}
