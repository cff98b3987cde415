#pragma once

// A kept round's fixed part (a three-minute STARTLING in the practice world), for tests and
// benchmarks that fill in players of their own.

#include "core/results/RoundRecord.h"

namespace lexitile::test {

inline RoundRecord SampleRound(int number) {
    RoundRecord round;
    round.number = number;
    round.startedUtc = "2024-05-01T20:00:00Z";
    round.endedUtc = "2024-05-01T20:03:00Z";
    round.word = "STARTLING";
    round.grid = "STARTLING";
    round.timeLimitMinutes = 3;
    round.world = "practice";
    return round;
}

}  // namespace lexitile::test
