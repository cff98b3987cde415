#pragma once

// The game's rules as one table of grids, typed answers and what the round makes of them with
// the real American dictionary: the tile word, its verdict and its points. The rules' own
// tests and the tests of every part that applies them (the end of a round, the solver) walk
// the same table, so no copy of a rule can drift from the others.

#include <ostream>
#include <string>
#include <vector>

#include "core/rules/Verdict.h"

namespace lexitile::test {

struct RuleCase {
    const char* name;
    const char* grid;            // the nine tiles in grid order; the fifth is the middle one
    const char* nineLetterWord;  // the round's word
    const char* typed;           // what the player sent
    const char* word;            // the tile word the game reads in it
    Verdict verdict;             // Accepted or Misspelled when it breaks no tile rule
    int points;
};

inline void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

// STARTLING in order: middle tile T, two t, one of each other letter. INTEGRALS in order:
// middle tile G.
inline const std::vector<RuleCase>& RuleCases() {
    static const std::vector<RuleCase> cases = {
        {"FourLetters", "STARTLING", "STARTLING", "tart", "tart", Verdict::Accepted, 4},
        {"TheNineLetterWord", "STARTLING", "STARTLING", "startling", "startling", Verdict::Accepted,
         20},
        {"TypedInCapitals", "STARTLING", "STARTLING", "GLINT", "glint", Verdict::Accepted, 5},
        {"AccentFolded", "STARTLING", "STARTLING", "st\xC3\xA0rt", "start", Verdict::Accepted, 5},
        {"ThreeLetters", "STARTLING", "STARTLING", "tin", "tin", Verdict::Accepted, 3},
        {"TwoLetters", "STARTLING", "STARTLING", "at", "at", Verdict::Length, 0},
        {"TenLetters", "STARTLING", "STARTLING", "startlings", "startlings", Verdict::Length, 0},
        {"NoMiddleLetter", "STARTLING", "STARTLING", "rain", "rain", Verdict::MiddleLetter, 0},
        {"ThreeTOfTwo", "STARTLING", "STARTLING", "tatt", "tatt", Verdict::LetterSupply, 0},
        {"TwoSOfOne", "STARTLING", "STARTLING", "stilts", "stilts", Verdict::LetterSupply, 0},
        {"NotOnTheTiles", "STARTLING", "STARTLING", "xyzzy", "xyzzy", Verdict::MiddleLetter, 0},
        {"MisspelledButOnTheTiles", "STARTLING", "STARTLING", "tnrats", "tnrats",
         Verdict::Misspelled, 0},
        {"AnotherGridsMiddle", "INTEGRALS", "INTEGRALS", "grail", "grail", Verdict::Accepted, 5},
        {"TheOtherGridsMiddleMissing", "INTEGRALS", "INTEGRALS", "trail", "trail",
         Verdict::MiddleLetter, 0},
        {"AnotherNineLetterWordScoresItsLetters", "INTEGRALS", "INTEGRALS", "triangles",
         "triangles", Verdict::Accepted, 9},
        {"ItsOwnNineLetterWord", "INTEGRALS", "INTEGRALS", "Integrals", "integrals",
         Verdict::Accepted, 20},
    };
    return cases;
}

}  // namespace lexitile::test
