#pragma once

// What the chart of tonight's running totals draws, the same in the results window and on
// the page: the best ten players' lines, each with its colour and name, whole-number axes,
// and how many more players there were.

#include <cstddef>
#include <string>
#include <vector>

#include "core/results/AxisTicks.h"
#include "core/results/RunningTotals.h"
#include "core/text/CardText.h"

namespace lexitile {

// Shown in place of the chart before the night's first round.
inline constexpr const char* kNoRoundsYet = CARD_TEXT("Card", "No rounds yet");

// The most lines drawn: beyond ten a chart is a tangle nobody reads.
inline constexpr std::size_t kChartLines = 10;

// One colour a line, the leaders' first.
inline constexpr const char* kLineColours[kChartLines] = {
    "#c0392b", "#2471a3", "#1e8449", "#d35400", "#8e44ad",
    "#117a65", "#9a7d0a", "#34495e", "#c2185b", "#6d4c41"};

struct TotalsChart {
    std::vector<RunningTotal> lines;  // drawn, best first
    std::size_t others = 0;           // players not drawn
    AxisTicks points;                 // up the side
    AxisTicks rounds;                 // along the bottom, from 0 (before the first round)
};

// From the night's running totals, best first (as RunningTotalsOf gives them).
TotalsChart ChartOf(const std::vector<RunningTotal>& totals);

// "and 14 others" (or "and 1 other") said under the chart; empty when every player is drawn.
std::string OthersText(std::size_t others);

}  // namespace lexitile
