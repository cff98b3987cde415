#pragma once

// The host's house lists kept current for everything that judges words: the round's answers
// (card.house) and the words a grid holds; and the one way the card changes them.

#include <string>
#include <string_view>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"
#include "core/wordlists/HouseLists.h"

namespace lexitile {

// Reads the house lists again when a file changed, and hands them to the candidate words.
void KeepHouseVerdicts(Card& card, Ports& ports);
// The same, leaving what was wrong with the files in `problems` for the caller to tell.
void KeepHouseVerdicts(Card& card, Ports& ports, std::string& problems);

// "Accept from now on", "Refuse from now on", "Take off the house lists": saves the lists
// (SaveHouseVerdict) and hands them on. A failure is told to the host in a box; false then.
bool ChangeHouseVerdict(Card& card, Ports& ports, std::string_view word, HouseChoice choice);

}  // namespace lexitile
