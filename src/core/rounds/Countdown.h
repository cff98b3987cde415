#pragma once

// The round's clock: the countdown label, the captures every ten seconds, the minute and
// ten-second warnings, and the last words of a round whose time is up.

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// One second of the countdown (MyTimer ticks every second while a round runs). True when the
// round's time is up and it must end now (see MyTimerTick).
bool CountdownTick(Card& card, Ports& ports);

// Tells the world that time is up, waits until the players can see it and two seconds more,
// and takes the last answers. The round is still in progress afterwards: its answers are
// checked next.
void CloseRound(Card& card, Ports& ports);

}  // namespace lexitile
