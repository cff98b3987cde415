#pragma once

#include <string>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// "Add Word": the word typed into WordToAdd joins WordList in lower case if it has nine
// letters A-Z, is not on the list yet and is known to the spell checker (or the host insists).
// Refused while a round runs. Always ends with the count refreshed and the status "Ready".
void AddWordClick(Card& card, Ports& ports);

// "Delete Word": removes the selected entry of WordList and the chosen word with it. Refused
// while a round runs; without a selection it only refreshes the count.
void DeleteWordClick(Card& card, Ports& ports);

// Adds an entry at its sorted place and returns its index. ChosenIndex keeps pointing at the
// chosen entry, which the round start takes out of the list.
int AddWordListEntry(Card& card, std::string entry);

// The host has no chosen word any more: the chosen-word box and the grid are emptied.
void ClearChosenWord(Card& card);

}  // namespace lexitile
