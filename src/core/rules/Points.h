#pragma once

// A word's points: one a letter, and 20 for the round's nine-letter word.

#include <string_view>

#include "core/rules/Tiles.h"
#include "core/text/LetterCase.h"

namespace lexitile {

inline constexpr int kNineLetterPoints = 20;

// The word's points in a round whose nine-letter word is nineLetterWord (either case).
inline int WordPoints(std::string_view word, std::string_view nineLetterWord) {
    if (ToSmallLetters(word) == ToSmallLetters(nineLetterWord))
        return kNineLetterPoints;
    return static_cast<int>(TileCount(word));
}

}  // namespace lexitile
