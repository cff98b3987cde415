#pragma once

// The card's part for the results kept beyond the run: how the last attempts to keep a round
// went.

#include <cstdint>

namespace lexitile {

struct ResultsState {
    std::uint64_t roundsKept = 0;      // grows with every round kept: views of the results refresh
    bool keepFailureReported = false;  // a failed write is told once, until one succeeds again
};

}  // namespace lexitile
