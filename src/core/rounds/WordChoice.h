#pragma once

// Choosing the round's word: the entry, its jumble on the grid, and a playable entry drawn at
// random. The host's clicks that choose are in core/game/ChoosingWords.h.

#include <string>
#include <string_view>

#include "core/rules/HouseVerdicts.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Chooses the selected entry: ThisWord, the round state and a fresh jumble from ports.random,
// seeded from the clock first when seed is set. The richness is left to the caller.
void ChooseSelected(Card& card, Ports& ports, bool seed);

// The index of an entry drawn at random among the playable ones (-1 when none is), as Random
// Word draws it; never one the card never says while another can be drawn.
int DrawPlayableEntry(const WorkingList& list, Random& random,
                      const TileAlphabet& tiles = PlainTiles(), const WordSet* neverSay = nullptr);

// The grid's nine tiles as one text, a '?' for a tile that holds no single letter.
std::string GridTiles(const Card& card);

// The chosen word as the language's tiles in small letters ("abendröte"), as answers are
// read: the rules compare words in tiles, never in the bytes of their capitals.
std::string ChosenWordTiles(const Card& card);

// Seeds the random numbers from the time of day, as every choice by the host does.
void SeedFromClock(Ports& ports);

// Called by the window whenever the text of ThisWord changes: it always shows the selected
// entry in capitals, except while a round runs, when it keeps the round's word (the entry
// has left WordList by then, and the scoring still needs the word).
void ThisWordChange(Card& card);

}  // namespace lexitile
