#pragma once

// Closing the card while a round runs: the host is asked first, and a round that is closed
// on is stopped in the open (the players are told it will not be scored) and its answers so
// far are kept as an unscored round, so nothing a player sent is lost.

#include <optional>
#include <string>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The host closes the card: true when no round runs, or when they answer Yes.
bool MayCloseCard(Card& card, Ports& ports);

// Shut-down during a round, before the world link stops: tells the world, takes the answers
// a last time and keeps them unscored. Leaves the round over (-1). Returns what could not
// be kept, or nothing.
std::optional<std::string> StopRound(Card& card, Ports& ports);

}  // namespace lexitile
