#pragma once

// The host's word verdicts: words the game always accepts and words it never accepts, over
// the spell checker's judgement. The grid's rules still hold over both.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/rules/Tiles.h"

namespace lexitile {

// Words looked up by a view, with no copy: the solver asks for every candidate of a grid.
struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const {
        return std::hash<std::string_view>{}(word);
    }
};
using WordSet = std::unordered_set<std::string, WordHash, std::equal_to<>>;

struct HouseVerdicts {
    WordSet accepted;
    WordSet refused;
    // Words that still count but that the card never says aloud (crude ones): no verdict.
    WordSet neverSay;

    // False for a refused word, true for an accepted one (a word on both lists is refused),
    // nothing when the host has said nothing of it. The word is in lower case.
    std::optional<bool> of(std::string_view word) const;
    bool empty() const { return accepted.empty() && refused.empty(); }
};

// One house list's text, one word a line: the words it holds in tile letters (lower case,
// accents folded, a line's blanks trimmed), and how many lines were not a word the game could play
// (blank lines do not count).
struct HouseList {
    WordSet words;
    std::size_t skipped = 0;
};
HouseList ParseHouseList(std::string_view text, const TileAlphabet& tiles = PlainTiles());

// One line of a house list as the word it holds (tile letters, lower case, accents folded,
// blanks trimmed); nothing for a line that is no word of 3 to 9 letters.
std::optional<std::string> HouseWord(std::string_view line,
                                     const TileAlphabet& tiles = PlainTiles());

}  // namespace lexitile
