#pragma once

// The game's tiles: the nine letters of a grid, how many of each, the middle one every word
// must use, and how a player's typed text becomes tile letters. Today a tile is one of the
// letters a to z; every rule of the game that speaks of letters asks here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexitile {

inline constexpr std::size_t kGridTiles = 9;
inline constexpr std::size_t kMiddleTile = 4;  // the fifth tile, letter(5)
inline constexpr std::size_t kShortestWord = 3;
inline constexpr std::size_t kLongestWord = 9;

// 0..25 for a tile letter of either case, -1 for anything else.
constexpr int TileIndex(char c) {
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    return -1;
}

// A word as the rules see it: lower-case tile letters only.
bool IsTileWord(std::string_view word);

// The words of a player's text as the game counts them: accents folded ("café" is "cafe"),
// lower-cased, split into maximal runs of tile letters, keeping those of at least
// fewestLetters letters; in ascending order, repeats included.
std::vector<std::string> TileWords(std::string_view text, std::size_t fewestLetters);

struct TileSupply {
    std::array<std::uint8_t, 26> count{};
    int middle = -1;  // the middle tile's TileIndex; -1 when it holds no letter

    // The nine tiles of a grid in grid order, either case; the fifth is the middle one.
    static TileSupply FromTiles(std::string_view tiles);

    // The tile rules: 3 to 9 letters, the middle letter among them, no letter used more often
    // than the tiles hold it. The word is in lower case.
    bool fits(std::string_view word) const;

    // The same, whichever tile is in the middle.
    bool within(std::string_view word) const;

    // Whether the tiles hold the word's letters, each as often as it uses it, whatever its
    // length.
    bool holds(std::string_view letters) const;
};

}  // namespace lexitile
