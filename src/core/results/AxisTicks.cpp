// Whole-number ticks for a chart's axis: see AxisTicks.h.
#include "core/results/AxisTicks.h"

#include <algorithm>

namespace lexitile {

// Tries the steps 1, 2, 5, 10, 20, 50, ... and takes the first that needs at most mostIntervals
// intervals, rounding up. For highest 130 with six intervals, step 20 needs 7 and step 50 needs 3,
// giving top 150.
AxisTicks NiceTicks(long long highest, int mostIntervals) {
    highest = std::max(highest, 1LL);
    mostIntervals = std::max(mostIntervals, 1);
    for (long long power = 1;; power *= 10) {
        for (const long long factor : {1, 2, 5}) {
            const long long step = factor * power;
            const long long intervals = (highest + step - 1) / step;
            if (intervals <= mostIntervals)
                return {step, intervals * step};
        }
    }
}

}  // namespace lexitile
