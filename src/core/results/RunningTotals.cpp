// Each player's running total over a night's rounds: see RunningTotals.h.
#include "core/results/RunningTotals.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/text/Trim.h"

namespace lexitile {

// Adds each scored round's points per name into that round's slot, then turns the per-round sums
// into running totals; a round not scored leaves zeros, so every line stays flat there.
std::vector<RunningTotal> RunningTotalsOf(const std::vector<RoundRecord>& rounds,
                                          const WorkingList& banned) {
    // Banned names are trimmed before the lookup, while player names are matched as they stand.
    std::set<std::string, std::less<>> out;
    for (const std::string& name : banned.items())
        out.insert(Trim(name));
    std::map<std::string, RunningTotal> byName;
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        if (!rounds[r].scored)
            continue;
        for (const PlayerRound& player : rounds[r].players) {
            if (out.contains(player.name))
                continue;
            RunningTotal& line = byName[player.name];
            line.name = player.name;
            // Every line gets one slot per round of the night, so a late joiner's earlier rounds
            // read 0.
            line.totals.resize(rounds.size(), 0);
            line.totals[r] += player.points;
        }
    }
    std::vector<RunningTotal> lines;
    for (auto& [name, line] : byName) {
        // Per-round sums 5, 0, 3 become totals 5, 5, 8.
        for (std::size_t r = 1; r < line.totals.size(); ++r)
            line.totals[r] += line.totals[r - 1];
        lines.push_back(std::move(line));
    }
    // A stable sort keeps the map's name order among equal final totals.
    std::stable_sort(lines.begin(), lines.end(), [](const RunningTotal& a, const RunningTotal& b) {
        return a.totals.back() > b.totals.back();
    });
    // Only the first three lines with a positive final total stand out.
    for (std::size_t i = 0; i < lines.size() && i < kChartLeaders; ++i)
        lines[i].top = lines[i].totals.back() > 0;
    return lines;
}

}  // namespace lexitile
