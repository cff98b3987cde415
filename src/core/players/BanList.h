#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// A click on the roster of the ban panel: after the host's Yes, the selected avatar leaves
// the roster, joins Banned and the world is told once. Its answers count for nothing from
// then on, also those already captured in the running round.
void MasterAvyListClick(Card& card, Ports& ports);

// A click on the banned names of the ban panel: after the host's Yes, the selected ban is
// lifted, silently. The avatar rejoins the roster when it next answers.
void BannedClick(Card& card, Ports& ports);

// Menu Options > Avies > "Show Banned Avatars".
void ShowbannedClick(Card& card, Ports& ports);

// Menu Options > Avies > "Clear Banned List": no question, nothing spoken.
void ClearBannedClick(Card& card);

}  // namespace lexitile
