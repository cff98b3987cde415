#pragma once

// A round as it is kept once it has ended.

#include <cstdint>
#include <string>
#include <vector>

#include "core/results/PlayerRound.h"

namespace lexitile {

struct RoundRecord {
    // The results file's number for the round, once it is kept there (0 before).
    std::int64_t id = 0;
    std::string startedUtc;  // "2024-05-01T20:15:03Z"
    std::string endedUtc;
    int number = 0;    // the round number of its run
    std::string word;  // upper case
    std::string grid;  // the nine tiles as shown, left to right, top to bottom
    int timeLimitMinutes = 0;
    std::string world;               // "practice", or "irc://server/#channel"
    std::string language = "en_US";  // the code of the language its words were played in
    // False for a round stopped before its end (the card closed during it): its answers are
    // kept, judged by nobody, and it counts for no leaderboard.
    bool scored = true;
    std::vector<PlayerRound> players;
};

}  // namespace lexitile
