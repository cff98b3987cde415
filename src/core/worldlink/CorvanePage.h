#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Menu Options > Show > "Corvane Page": tells the world the program's name and where the
// host program can be had, when the host has set that. Changes nothing on the card.
void CvpageClick(Card& card, Ports& ports);

}  // namespace lexitile
