#pragma once

#include "shell/Card.h"
#include "shell/Ports.h"

namespace lexitile {

// MyTimer's tick, every second while a round runs.
void MyTimerTick(Card& card, Ports& ports);

}  // namespace lexitile
