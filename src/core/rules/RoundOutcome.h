#pragma once

// What a round came to, as data: every player's words as they were sent, each word's verdict
// and points, and each player's points for the round. The end of a round makes it once; the
// card's boards, the spoken scores, what was possible and the kept results all read it.

#include <string>
#include <vector>

#include "core/rules/Verdict.h"

namespace lexitile {

struct WordOutcome {
    std::string word;  // lower-case tile letters, as the player's answer gave it
    Verdict verdict = Verdict::NotJudged;
    int points = 0;  // only an accepted word scores
};

struct PlayerOutcome {
    std::string name;
    std::vector<WordOutcome> words;  // the player's distinct words, ascending
    int points = 0;                  // the round's points: the accepted words' points
};

struct RoundOutcome {
    std::vector<PlayerOutcome> players;  // in the order of the round's board
};

}  // namespace lexitile
