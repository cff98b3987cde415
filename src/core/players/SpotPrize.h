#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Menu Options > Show > "Spot Prize Result": draws a roster member who has not won in this
// cycle and announces it in three lines. When everybody on the roster has won, a new cycle
// begins. An empty roster draws nothing and says nothing.
void SpotprizeClick(Card& card, Ports& ports);

}  // namespace lexitile
