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

// Called by the window whenever the text of ThisWord changes: it always shows the selected
// entry in capitals, except while a round runs, when it keeps the round's word (the entry
// has left WordList by then, and the scoring still needs the word).
void ThisWordChange(Card& card);

}  // namespace lexitile
