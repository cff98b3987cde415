#pragma once

// The one order a word is judged in, wherever it is judged (the round's end, a correction,
// what was possible, the computer players, the spell tools, the whole-list check): the tile
// rules first, then the nine-letter word, which always stands, then the host's lists, and the
// spell checker last, for what none of these decided.

#include <functional>
#include <optional>
#include <string_view>

#include "core/rules/HouseVerdicts.h"
#include "core/rules/Tiles.h"
#include "core/rules/Verdict.h"

namespace lexitile {

// What the checker says of a word: Accepted, Misspelled, a verdict of the game's dictionary
// (an abbreviation, a name ...), or nothing when it cannot say (no checker: not judged).
using CheckerVerdict = std::function<std::optional<Verdict>(std::string_view word)>;

// What decides the word before the checker, in the order above; nothing when the checker is to
// decide. Without tiles the tile rules count as passed: a word already through them, or a word
// of a list judged whole. The word and the nine-letter word are tiles in small letters.
std::optional<Verdict> DecidedBeforeChecker(std::string_view word, const TileSupply* tiles,
                                            std::string_view nine, const HouseVerdicts& house);

// The whole order, the checker asked only when nothing before it decided.
Verdict Judge(std::string_view word, const TileSupply* tiles, std::string_view nine,
              const HouseVerdicts& house, const CheckerVerdict& checker);

}  // namespace lexitile
