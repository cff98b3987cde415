// The card's wiring for the players: ban panel, roster, spot prizes.
#include "ui/Lexitile.h"

void Lexitile::wirePlayers() {}
