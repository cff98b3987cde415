#pragma once

// One word a player sent in a round, as the round judged it.

#include <string>

namespace lexitile {

struct JudgedWord {
    std::string word;
    // "accepted", "misspelled", or the tile rule it broke: "length", "middle letter",
    // "letter supply"; "not judged" in a round that was stopped before its end.
    std::string verdict;
    int points = 0;  // only an accepted word scores
};

}  // namespace lexitile
