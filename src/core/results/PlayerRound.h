#pragma once

// One player's part of a stored round: the messages as captured (bounded) and every word
// with its verdict.

#include <cstddef>
#include <string>
#include <vector>

#include "core/results/JudgedWord.h"

namespace lexitile {

struct PlayerRound {
    std::string name;
    int points = 0;
    // The player's messages, one a line, cut at a fixed size; rawLeftOut says how many
    // bytes were not kept.
    std::string rawText;
    std::size_t rawLeftOut = 0;
    std::vector<JudgedWord> words;
};

}  // namespace lexitile
