#pragma once

// The host's clicks that choose the round's word, each followed by how rich its grid is.

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The host clicked an entry of WordList (the list's selection is already set): the word goes
// into ThisWord in capitals and its letters onto the grid in a fresh random order. Refused
// while a round runs; an entry the game cannot play is refused with a box saying why, and
// leaves no word chosen. The two buttons below end here too.
void WordListClick(Card& card, Ports& ports);

// "Random Word": selects a playable entry at random and chooses it (as rich or as lean as the
// host asked, when the card can tell). Does nothing on an empty list, and says so in the
// status line when no entry can be played.
void RandomWordClick(Card& card, Ports& ports);

// "Rejumble": chooses the selected entry again, so the same word gets a new grid. The window
// moves the keyboard focus to ThisWord before calling it.
void REjumbleClick(Card& card, Ports& ports);

}  // namespace lexitile
