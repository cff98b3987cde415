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
    Abbreviation,  // the checker knows it, but the language's word lists only as an abbreviation
    ProperName,    // ... only as a name or a word written with a capital
    NotAWord,      // ... only as a contraction, or not at all
    Length,        // fewer than 3 or more than 9 letters
    MiddleLetter,  // the middle tile's letter is not in it
    LetterSupply,  // a letter used more often than the tiles hold it
    NotJudged,     // a round stopped before its end
};

// The first tile rule the word breaks, or nothing when it breaks none. The word is in lower
// case; a character that is no tile letter uses up a tile it cannot have.
std::optional<Verdict> BrokenRule(const TileSupply& tiles, std::string_view word);

// As kept in the results: "accepted", "misspelled", "refused", "not a word: abbreviation",
// "not a word: name", "not a word", "length", "middle letter", "letter supply", "not judged".
std::string_view VerdictText(Verdict verdict);

// The one test of an accepted word, for verdicts read back from the results.
bool IsAccepted(std::string_view verdictText);

// A verdict of the game's dictionary: a word the spell checker may know that is no word of the
// game. Such a verdict is kept when a round is judged again, as "misspelled" is.
bool IsNotAWord(Verdict verdict);
std::optional<Verdict> NotAWordVerdict(std::string_view verdictText);

}  // namespace lexitile
