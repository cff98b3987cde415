#pragma once

// Options > Language: the language the game's words are played in. Chosen between rounds,
// never during one; each language has its own word list and used-words files, and the spell
// checker, what a grid holds and the computer players follow it.

#include <string>
#include <vector>

#include "core/rules/Languages.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Whether the language's word list is still to be made: its file is not in the working folder.
bool LanguageListMissing(const Card& card, const Language& language);

// The menu's ticks follow the card's language.
void ShowLanguage(Card& card);

// Options > Language > a language. The list on the card is saved to its own file, the
// language's list read from its file (made: the list just made for it, written there first),
// the engines told, and the choice kept for the next run. The language played already with a
// list made again for it ("Restore Default Word List"): that list replaces the card's.
void LanguageClick(Card& card, Ports& ports, const Language& language,
                   const std::vector<std::string>* made = nullptr);

}  // namespace lexitile
