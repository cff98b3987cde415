#pragma once

// One player's line of a leaderboard.

#include <string>

namespace lexitile {

struct LeaderRow {
    std::string name;
    long long points = 0;
    long long rounds = 0;
    long long wordsAccepted = 0;
    std::string bestWord;  // longest, then highest points; empty when none was accepted
    int bestWordPoints = 0;
    long long nines = 0;  // nine-letter words found

    double averagePoints() const {
        return rounds == 0 ? 0.0 : static_cast<double>(points) / static_cast<double>(rounds);
    }
    // Folds another stretch of the same player's play into this one.
    void add(const LeaderRow& more);
    // True when `word` (with its points) beats the best word held.
    bool betterWord(const std::string& word, int wordPoints) const;
};

}  // namespace lexitile
