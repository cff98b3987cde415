#pragma once

#include <string>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The card's load handler: everything the host needs before the card is shown.
// The caller sets card.workingDir, card.settingsDir and the screen size first.
void StartUp(Card& card, Ports& ports);

// Three yen signs, " Corvane Lexitiles ", three yen signs.
std::string MakeBanner();

}  // namespace lexitile
