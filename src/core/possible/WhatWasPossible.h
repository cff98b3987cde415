#pragma once

// After a round: how many words and points the grid held, its longest words, the words
// nobody found and each player's share of the points, said in the world.

#include <cstddef>
#include <string>
#include <vector>

#include "core/possible/PossibleWords.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The report's content, before it is worded: what the words said in the world and the live
// page both come from, so a word the card must not name is left out of both alike.
struct PossibleReport {
    std::size_t words = 0;  // how many were possible
    int points = 0;
    std::vector<std::string> longest;  // after the nine-letter word, lower case
    std::vector<std::string> missed;   // possible words no player found, ascending
    // The words left out of those two because the card never says them (card.house.neverSay).
    std::size_t longestUnsaid = 0;
    std::size_t missedUnsaid = 0;
};

// The report of the round just over, on the grid the solver gave.
PossibleReport PossibleReportOf(const Card& card, const PossibleWords::Solution& solution);

// Options > Show > "What was possible": the whole report, once the round is over and until
// another word is chosen. Says nothing while a round runs; when the card cannot tell what
// the grid held, the status bar's second field says why.
void WhatWasPossibleClick(Card& card, Ports& ports);

// The end of a scored round: the accepted words become candidates, and the first two lines
// of the report are said when the host asked for them.
void AfterScores(Card& card, Ports& ports);

}  // namespace lexitile
