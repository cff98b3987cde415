#pragma once

// The leaderboards: tonight, this season, all time, best first, banned players left out.

#include <string>
#include <vector>

#include "core/results/LeaderRow.h"
#include "core/results/LeaderScope.h"
#include "core/results/PlayerRound.h"
#include "core/results/ResultsStore.h"
#include "core/results/RoundRecord.h"
#include "core/shell/TextsPort.h"
#include "core/shell/WorkingList.h"

namespace lexitile {

// Said, and written on the results page, when a season has no scores yet.
inline constexpr const char* kNoSeasonScores = SAY_TEXT("Channel", "No scores this season yet.");

// One player's line for one round.
LeaderRow SummaryOf(const PlayerRound& player);

// Every player's line over the given rounds.
std::vector<LeaderRow> LeadersOf(const std::vector<RoundRecord>& rounds);

// Best first: most points, then fewer rounds, then by name. The banned are left out; their
// rounds stay kept.
std::vector<LeaderRow> Ranked(std::vector<LeaderRow> rows, const WorkingList& banned);

std::vector<LeaderRow> Leaderboard(ResultsStore& store, LeaderScope scope,
                                   const WorkingList& banned);
// The same over the rounds played in one language (its code) alone.
std::vector<LeaderRow> Leaderboard(ResultsStore& store, LeaderScope scope,
                                   const WorkingList& banned, const std::string& language);

}  // namespace lexitile
