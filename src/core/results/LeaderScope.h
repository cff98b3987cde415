#pragma once

// Which rounds a leaderboard counts.

namespace lexitile {

enum class LeaderScope {
    Tonight,  // since the program started
    Season,   // the current season
    AllTime,
};

}  // namespace lexitile
