#pragma once

// Keeping each finished round beyond the run, through the card's results port.

#include <cstddef>
#include <optional>
#include <string>

#include "core/results/RoundRecord.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// How much of one player's messages a round keeps word for word; the words are kept as
// judged whatever their number, so a flood costs the database no more than this.
inline constexpr std::size_t kRawTextPerPlayer = 4096;

// The round that has just ended, from the round's outcome the end-of-round chain left in the
// card.
RoundRecord RecordOfRound(const Card& card, double startedUtc, double endedUtc,
                          const std::string& world);

// Writes the round just ended. A failure is told to the host once (until a round is kept
// again), and the game goes on.
void KeepRound(Card& card, Ports& ports);

// Keeps the round the card is closing on, before its end: the answers captured so far, judged
// by nobody and scoring nothing. Returns what went wrong, for shut-down to tell.
std::optional<std::string> KeepStoppedRound(Card& card, Ports& ports);

// Tells the host what went wrong when the results were opened (a damaged file moved aside).
void ReportResultsProblems(Ports& ports);

}  // namespace lexitile
