#pragma once

// The letters a grid offers: how many tiles carry each letter, and the one every word must use.

#include <array>
#include <cstdint>
#include <string_view>

namespace lexitile {

struct TileSupply {
    std::array<std::uint8_t, 26> count{};
    int middle = -1;  // 0 for 'a' .. 25 for 'z'; -1 when the middle tile holds no letter

    // The nine tiles of a word in grid order (a-z or A-Z); the fifth is the middle one.
    static TileSupply FromTiles(std::string_view tiles) {
        TileSupply supply;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const int letter = LetterIndex(tiles[i]);
            if (letter < 0)
                continue;
            ++supply.count[static_cast<std::size_t>(letter)];
            if (i == 4)
                supply.middle = letter;
        }
        return supply;
    }

    // 0..25 for a letter of either case, -1 for anything else.
    static int LetterIndex(char c) {
        if (c >= 'a' && c <= 'z')
            return c - 'a';
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        return -1;
    }

    // The tile rules: 3 to 9 letters, the middle letter among them, no letter used more often
    // than the tiles hold it. The word is in lower case.
    bool fits(std::string_view word) const {
        return middle >= 0 && within(word) &&
               word.find(static_cast<char>('a' + middle)) != std::string_view::npos;
    }

    // The same, whichever tile is in the middle.
    bool within(std::string_view word) const {
        if (word.size() < 3 || word.size() > 9)
            return false;
        std::array<std::uint8_t, 26> used{};
        for (const char c : word) {
            const int letter = LetterIndex(c);
            if (letter < 0 ||
                ++used[static_cast<std::size_t>(letter)] > count[static_cast<std::size_t>(letter)])
                return false;
        }
        return true;
    }
};

}  // namespace lexitile
