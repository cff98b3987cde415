#pragma once

// The card's part for what a grid holds: the richness of the chosen word in the status bar's
// second field, and the host's choices about Random Word and the report after the scores.

#include <string>
#include <vector>

namespace lexitile {

enum class RandomWordKind { AnyWord, Rich, Lean };

struct PossibleState {
    RandomWordKind randomWordKind = RandomWordKind::AnyWord;
    // The menu's check marks, one per kind.
    bool randomAny = true;
    bool randomRich = false;
    bool randomLean = false;
    bool saypossible = false;  // say what was possible after the scores
    std::string richnessText;
    // The same told shorter and shorter ("43 words"), for when the field is too narrow.
    std::vector<std::string> richnessShorter;
    bool richnessPending = false;  // the candidate words are still being read
};

}  // namespace lexitile
