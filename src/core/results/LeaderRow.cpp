// One player's line of a leaderboard: see LeaderRow.h.
#include "core/results/LeaderRow.h"

#include "core/rules/Tiles.h"

namespace lexitile {

bool LeaderRow::betterWord(const std::string& word, int wordPoints) const {
    if (word.empty())
        return false;
    // Longer in tiles: "ärzte" is five, as long as "doubt".
    if (bestWord.empty() || TileCount(word) != TileCount(bestWord))
        return bestWord.empty() || TileCount(word) > TileCount(bestWord);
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
