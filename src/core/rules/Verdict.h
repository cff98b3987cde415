#pragma once

// A word's verdict in a round, and the tile rules it is judged by, in the order they are
// checked: length, then the middle letter, then the letters the tiles hold. The spell checker
// judges only the words that break none.

#include <optional>
#include <string_view>

#include "core/rules/Tiles.h"

namespace lexitile {

enum class Verdict {
    Accepted,
    Misspelled,
    Refused,       // on the host's refused list
    Length,        // fewer than 3 or more than 9 letters
    MiddleLetter,  // the middle tile's letter is not in it
    LetterSupply,  // a letter used more often than the tiles hold it
    NotJudged,     // a round stopped before its end
};

// The first tile rule the word breaks, or nothing when it breaks none. The word is in lower
// case; a character that is no tile letter uses up a tile it cannot have.
std::optional<Verdict> BrokenRule(const TileSupply& tiles, std::string_view word);

// As kept in the results: "accepted", "misspelled", "refused", "length", "middle letter",
// "letter supply", "not judged".
std::string_view VerdictText(Verdict verdict);

// The one test of an accepted word, for verdicts read back from the results.
bool IsAccepted(std::string_view verdictText);

}  // namespace lexitile
