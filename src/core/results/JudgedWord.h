#pragma once

// One word a player sent in a round, as the round judged it.

#include <string>

namespace lexitile {

struct JudgedWord {
    std::string word;
    // VerdictText of its verdict (core/rules/Verdict.h): "accepted", "misspelled", the tile
    // rule it broke, or "not judged" in a round that was stopped before its end.
    std::string verdict;
    int points = 0;  // only an accepted word scores
};

}  // namespace lexitile
