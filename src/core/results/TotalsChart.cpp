// What the chart of tonight's running totals draws: see TotalsChart.h.
#include "core/results/TotalsChart.h"

#include <algorithm>

#include "core/text/Filled.h"

namespace lexitile {

namespace {
const char* const kOthers = "and %s others";
const char* const kOneOther = "and 1 other";
// Round numbers along the bottom: one a tick up to ten rounds.
constexpr int kMostRoundTicks = 10;
}  // namespace

TotalsChart ChartOf(const std::vector<RunningTotal>& totals) {
    TotalsChart chart;
    const std::size_t drawn = std::min(totals.size(), kChartLines);
    chart.lines.assign(totals.begin(), totals.begin() + static_cast<std::ptrdiff_t>(drawn));
    chart.others = totals.size() - drawn;
    long long highest = 0;
    std::size_t rounds = 0;
    for (const RunningTotal& line : chart.lines) {
        for (const long long total : line.totals)
            highest = std::max(highest, total);
        rounds = std::max(rounds, line.totals.size());
    }
    chart.points = NiceTicks(highest);
    chart.rounds = NiceTicks(static_cast<long long>(rounds), kMostRoundTicks);
    return chart;
}

std::string OthersText(std::size_t others) {
    if (others == 0)
        return {};
    if (others == 1)
        return kOneOther;
    return Filled(kOthers, {std::to_string(others)});
}

}  // namespace lexitile
