#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// MyTimer's tick, every second while a round runs.
void MyTimerTick(Card& card, Ports& ports);

}  // namespace lexitile
