#pragma once

// The card's part for the results kept beyond the run: how the last attempts to keep a round
// went.

#include <cstdint>
#include <string>
#include <vector>

namespace lexitile {

// The kept round the host asked to correct, as the results window named it.
struct RoundToCorrect {
    std::int64_t id = 0;
    std::string startedUtc;
    int number = 0;
    bool sayInChat = false;  // one line per player whose score changed
};

struct ResultsState {
    std::uint64_t roundsKept = 0;      // grows with every round kept: views of the results refresh
    bool keepFailureReported = false;  // a failed write is told once, until one succeeds again
    RoundToCorrect correction;
    // The start of each round kept in this run ("2024-05-01T20:15:03Z"): their points are in the
    // card's running totals, so correcting one moves them.
    std::vector<std::string> keptThisRun;
};

}  // namespace lexitile
