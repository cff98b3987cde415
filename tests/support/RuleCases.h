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

// The host's lists over the spell checker's verdict, never over the grid's rules nor over the
// nine-letter word, which always stands: each word on STARTLING (the checker's yes or no, a
// rule broken or not, the round's word) with each house list. Every part that judges walks it.
enum class House { Neither, Accepted, Refused };

struct HouseCase {
    const char* word;
    House house;
    Verdict verdict;
};

inline std::string HouseCaseName(const HouseCase& c) {
    switch (c.house) {
        case House::Accepted:
            return std::string(c.word) + "Accepted";
        case House::Refused:
            return std::string(c.word) + "Refused";
        case House::Neither:
            break;
    }
    return std::string(c.word) + "Neither";
}

inline void PrintTo(const HouseCase& c, std::ostream* os) {
    *os << HouseCaseName(c);
}

inline const std::vector<HouseCase>& HouseCases() {
    static const std::vector<HouseCase> cases = {
        {"tart", House::Neither, Verdict::Accepted},
        {"tart", House::Accepted, Verdict::Accepted},
        {"tart", House::Refused, Verdict::Refused},
        {"tnrats", House::Neither, Verdict::Misspelled},
        {"tnrats", House::Accepted, Verdict::Accepted},
        {"tnrats", House::Refused, Verdict::Refused},
        {"rain", House::Accepted, Verdict::MiddleLetter},
        {"rain", House::Refused, Verdict::MiddleLetter},
        {"tatt", House::Accepted, Verdict::LetterSupply},
        {"tatt", House::Neither, Verdict::LetterSupply},
        {"startling", House::Refused, Verdict::Accepted},
    };
    return cases;
}

// The house lists of a case.
template <typename Lists>
void PutOnHouseList(Lists& house, const HouseCase& c) {
    if (c.house == House::Accepted)
        house.accepted.insert(c.word);
    if (c.house == House::Refused)
        house.refused.insert(c.word);
}

}  // namespace lexitile::test
