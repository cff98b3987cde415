#pragma once

// How rich the chosen word's grid is, shown beside the status text before the word is shown,
// and Random Word's search for a word as rich (or as lean) as the host asked for.

#include <optional>
#include <string>

#include "core/possible/CandidateIndex.h"
#include "core/possible/PossibleWords.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"
#include "core/wordlists/LanguageWordList.h"

namespace lexitile {

// At least this many possible words make a word rich; at most this many, lean.
inline constexpr int kRichWords = 30;
inline constexpr int kLeanWords = 15;

// What the grid holds, or nothing; then richnessText says why (and richnessPending is set
// while the candidate words are still being read).
std::optional<PossibleWords::Solution> SolveGrid(Card& card, Ports& ports);

// Fills richnessText for the chosen word's grid.
void ShowRichness(Card& card, Ports& ports);

// Runs when the window sees richnessPending: shows the richness once the words are read.
void RichnessReady(Card& card, Ports& ports);

// Random Word when the host asked for a rich or a lean word: draws words (and jumbles) until
// one fits, or gives the last one drawn. False when the card cannot tell how rich a word is:
// Random Word then draws as it always has.
bool ChooseFittingRandomWord(Card& card, Ports& ports);

// A language's list made and kept by its richer words (LanguageWordList.h), counted as the
// solver counts: the index is filled while the lists are read and built before the first
// count. The index must outlive the list's making.
ListRichness RichnessFrom(CandidateIndex& index);

// While the candidate words are still being read.
extern const char* const kCounting;
// Why the card cannot tell how rich a grid is.
extern const char* const kNoLists;
extern const char* const kNoSpeller;

// "43 words, 212 points possible".
std::string RichnessText(const PossibleWords::Solution& solution);

}  // namespace lexitile
