#pragma once

// The results page to share: one self-contained HTML file (tonight's totals as a table and
// drawn as inline SVG, tonight's rounds, the season's leaderboard; nothing fetched from
// elsewhere), and the rounds as CSV beside it. It reads at a phone's width: no text on it is
// smaller than 12 CSS pixels.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/results/CommunityPage.h"
#include "core/results/LeaderRow.h"
#include "core/results/ResultsStore.h"
#include "core/results/RoundRecord.h"
#include "core/results/RunningTotals.h"
#include "core/results/Season.h"
#include "core/rules/HouseVerdicts.h"
#include "core/shell/WorkingList.h"

namespace lexitile {

std::string ResultsPageHtml(const std::vector<RoundRecord>& rounds,
                            const std::vector<LeaderRow>& tonightLeaders,
                            const std::optional<Season>& season,
                            const std::vector<LeaderRow>& seasonLeaders,
                            const std::vector<RunningTotal>& totals,
                            const std::optional<CommunityPage>& community = std::nullopt,
                            const WordSet* neverSay = nullptr);

// One line a player a round: round, started, word, grid, player, points, accepted words,
// whether the round was scored, the language its words were played in.
std::string RoundsCsv(const std::vector<RoundRecord>& rounds);

// The running totals as an SVG drawing (ChartOf: the best ten, each named at its line's end,
// the leaders standing out), and a line saying how many more players there were.
std::string RunningTotalsSvg(const std::vector<RunningTotal>& totals);

// The community's leaders ranked, each named with their world: "Ann (irc://net/#g)".
std::vector<LeaderRow> CommunityRanked(const std::vector<CommunityLeader>& leaders);

// Writes FILE.html and FILE.csv (the CSV beside it, named after it) from the store: the
// given season by name, or the current one; with the community's views when given; naming no
// word of neverSay (those a player found are counted instead). Returns what went wrong, or
// nothing.
std::optional<std::string> SaveResultsPage(
    ResultsStore& store, const std::filesystem::path& html,
    const std::optional<std::string>& seasonName, const WorkingList& banned,
    const std::optional<CommunityPage>& community = std::nullopt,
    const WordSet* neverSay = nullptr);

}  // namespace lexitile
