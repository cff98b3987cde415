// One player's line of a leaderboard: see LeaderRow.h.
#include "core/results/LeaderRow.h"

namespace lexitile {

bool LeaderRow::betterWord(const std::string& word, int wordPoints) const {
    if (word.empty())
        return false;
    if (bestWord.empty() || word.size() != bestWord.size())
        return bestWord.empty() || word.size() > bestWord.size();
    if (wordPoints != bestWordPoints)
        return wordPoints > bestWordPoints;
    // Equal in length and points: the first in the alphabet, so every view shows the same.
    return word < bestWord;
}

void LeaderRow::add(const LeaderRow& more) {
    points += more.points;
    rounds += more.rounds;
    wordsAccepted += more.wordsAccepted;
    nines += more.nines;
    if (betterWord(more.bestWord, more.bestWordPoints)) {
        bestWord = more.bestWord;
        bestWordPoints = more.bestWordPoints;
    }
}

}  // namespace lexitile
