#pragma once

#include <string_view>
#include <vector>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The largest total a six-digit field of TotalScore can show.
inline constexpr long long kHighestTotal = 999999;

// GoodAnswers gets, parallel to AvyList, each player's accepted words of the round's outcome
// in the order of GoodWords, each followed by one space; a single space for a player with none.
void MatchGoodAnswers(RoundState& round);

// RoundScore gets "Name: points" for each player of the round's outcome; the running totals
// are rebuilt for everybody in MasterAvyList, so a name no longer there (banned) loses its
// total, and TotalScore shows them as "000042:Name".
void ScoreRound(Card& card);

// A kept round of this game corrected: each change (a player's points gained, or lost when
// below 0) moves that player's running total, never below 0, and TotalScore follows.
void CorrectTotals(Card& card, const std::vector<PlayerTotal>& changes);

// The running totals set as given (a game carried on after a restart), TotalScore following.
void SetRunningTotals(Card& card, std::vector<PlayerTotal> totals);

// The Show buttons of the two boards: the round's scores, or the running totals, lowest
// first, players with equal scores on one line. Nothing is said for an empty board.
void ShowRoundScoreClick(Card& card, Ports& ports);
void ShowTotalScoreClick(Card& card, Ports& ports);

}  // namespace lexitile
