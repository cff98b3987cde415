#pragma once

#include <string>
#include <string_view>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The host clicked an entry of WordList (the list's selection is already set): the word goes
// into ThisWord in capitals and its letters onto the grid in a fresh random order. Refused
// while a round runs. The two buttons below end here too.
void WordListClick(Card& card, Ports& ports);

// "Random Word": selects an entry at random and chooses it. Does nothing on an empty list.
void RandomWordClick(Card& card, Ports& ports);

// "Rejumble": chooses the selected entry again, so the same word gets a new grid. The window
// moves the keyboard focus to ThisWord before calling it.
void REjumbleClick(Card& card, Ports& ports);

// Chooses the selected entry: ThisWord, the round state and a fresh jumble from ports.random,
// seeded from the clock first when seed is set. The richness is left to the caller.
void ChooseSelected(Card& card, Ports& ports, bool seed);

// A whole number below n drawn from the generator, as Random Word draws its entry.
int DrawBelow(Random& random, int n);

// Called by the window whenever the text of ThisWord changes: it always shows the selected
// entry in capitals, except while a round runs, when it keeps the round's word (the entry
// has left WordList by then, and the scoring still needs the word).
void ThisWordChange(Card& card);

}  // namespace lexitile
