#pragma once

// A season of stored results: its leaderboard counts the rounds from its start on.

#include <cstdint>
#include <string>

namespace lexitile {

struct Season {
    std::int64_t id = 0;
    std::string name;
    std::string startedUtc;
};

}  // namespace lexitile
