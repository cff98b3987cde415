#pragma once

#include <string>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Menu Options > Avies > "Show All Players": everybody who has answered in a round so far.
void ShowplayersClick(Card& card, Ports& ports);

// Speaks the names of a list as the heading and then one line of the names in list order,
// single spaces between them; or only `none` when the list is empty.
void SpeakNames(Card& card, Ports& ports, const WorkingList& names, const std::string& heading,
                const std::string& none);

}  // namespace lexitile
