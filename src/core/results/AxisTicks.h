#pragma once

// Whole-number ticks for a chart's axis, as a reader counts: 0, 20, 40, ... rather than
// 0, 25.75, 51.5, ...

namespace lexitile {

struct AxisTicks {
    long long step = 1;  // 1, 2 or 5 times a power of ten
    long long top = 1;   // the first tick at or above the highest value
    int count() const { return static_cast<int>(top / step) + 1; }
};

// Ticks from 0 past `highest` in at most `mostIntervals` steps (a value of 0 is given room up
// to 1).
AxisTicks NiceTicks(long long highest, int mostIntervals = 6);

}  // namespace lexitile
