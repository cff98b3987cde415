#pragma once

// Which entries of a word list the game can play. A list edited by hand may hold anything;
// such entries stay on the list and in its file, but no round is ever shown with one.

#include <string_view>

#include "core/rules/Tiles.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Nine letters A to Z, in either case (the grid shows them in capitals): "quadratic",
// "Quadratic". Not "rôtisseur", "ice cream" or "quixotic".
bool IsPlayableWord(std::string_view entry, const TileAlphabet& tiles = PlainTiles());

// How many entries of the list are not playable.
int UnplayableCount(const WorkingList& list, const TileAlphabet& tiles = PlainTiles());

// After a list is loaded: tells the host in one box how many entries of WordList cannot be
// played; says nothing when all can.
void TellUnplayableEntries(Card& card, Ports& ports);

}  // namespace lexitile
