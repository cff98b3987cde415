#pragma once

// The host's commands for seasons: speaking the season's leaders, and beginning a new season.

#include <string>
#include <vector>

#include "core/results/LeaderRow.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"
#include "core/shell/Speech.h"

namespace lexitile {

// How many players "Season leaders" speaks.
inline constexpr std::size_t kSeasonLeadersSpoken = 10;

// The texts "Season leaders" queues: a framed heading, then the top ten from the tenth up,
// so that the leader is said last as the score boards do.
std::vector<std::string> SeasonLeadersTexts(const std::string& seasonName,
                                            const std::vector<LeaderRow>& ranked,
                                            const Speech& speech = {});

// Options > Show > "Season leaders".
void SeasonLeadersClick(Card& card, Ports& ports);

// Options > "New season...": asks first; the new season is named "Season N".
void NewSeasonClick(Card& card, Ports& ports);

}  // namespace lexitile
