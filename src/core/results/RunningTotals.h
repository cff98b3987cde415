#pragma once

// Each player's running total over a night's rounds: what the results window and the page
// draw as lines.

#include <string>
#include <vector>

#include "core/results/RoundRecord.h"
#include "core/shell/WorkingList.h"

namespace lexitile {

struct RunningTotal {
    std::string name;
    std::vector<long long> totals;  // after each round, one per round of the night
    bool top = false;               // among the leaders, drawn to stand out
};

// How many leaders stand out in the chart.
inline constexpr std::size_t kChartLeaders = 3;

// Highest final total first; the banned are left out.
std::vector<RunningTotal> RunningTotalsOf(const std::vector<RoundRecord>& rounds,
                                          const WorkingList& banned);

}  // namespace lexitile
