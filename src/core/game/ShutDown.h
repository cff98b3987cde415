#pragma once

#include <string>
#include <vector>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The card's unload handler. Never cancels the closing. Returns one message per file that
// could not be saved (each of those files is left as it was); the caller tells the host.
std::vector<std::string> ShutDown(Card& card, Ports& ports);

// Menu File > Exit: refused while a round runs, otherwise sets card.closeRequested.
void ExitProgramClick(Card& card, Ports& ports);

}  // namespace lexitile
