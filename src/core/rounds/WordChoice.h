#pragma once

#include <string>
#include <string_view>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The host clicked an entry of WordList (the list's selection is already set): the word goes
// into ThisWord in capitals and its letters onto the grid in a fresh random order. Refused
// while a round runs; an entry the game cannot play is refused with a box saying why, and
// leaves no word chosen. The two buttons below end here too.
void WordListClick(Card& card, Ports& ports);

// "Random Word": selects a playable entry at random and chooses it. Does nothing on an empty
// list, and says so in the status line when no entry can be played.
void RandomWordClick(Card& card, Ports& ports);

// "Rejumble": chooses the selected entry again, so the same word gets a new grid. The window
// moves the keyboard focus to ThisWord before calling it.
void REjumbleClick(Card& card, Ports& ports);

// Chooses the selected entry: ThisWord, the round state and a fresh jumble from ports.random,
// seeded from the clock first when seed is set. The richness is left to the caller.
void ChooseSelected(Card& card, Ports& ports, bool seed);

// The index of an entry drawn at random among the playable ones (-1 when none is), as Random
// Word draws it.
int DrawPlayableEntry(const WorkingList& list, Random& random);

// Called by the window whenever the text of ThisWord changes: it always shows the selected
// entry in capitals, except while a round runs, when it keeps the round's word (the entry
// has left WordList by then, and the scoring still needs the word).
void ThisWordChange(Card& card);

}  // namespace lexitile
