#pragma once

// "Tonight", as the results window and the page both mean it: the latest sitting, the rounds
// since the last gap of six hours or more without a round. It does not depend on when the
// program was started, so a restart in the middle of an evening changes nothing.

#include <optional>
#include <string>

namespace lexitile {

inline constexpr double kSittingGapSeconds = 6 * 60 * 60;

// True when a round started at `startedUtc` begins a new sitting after a round that ended at
// `previousEndedUtc`. Times that cannot be read never part two rounds.
bool BeginsSitting(const std::string& previousEndedUtc, const std::string& startedUtc);

}  // namespace lexitile
