#pragma once

// What a language counts as a word of the game, beyond what its spell checker accepts. Spell
// checkers know abbreviations and names ("ctn", "std", "attn"); the game's words are the words
// of the language's word lists: for English, the words of SCOWL (its English and regional
// words up to the size chosen, never what it lists only as an abbreviation, a contraction, a
// name or a word written with a capital); for the others, a word the system list gives only
// in capitals or with a dot is an abbreviation, and (but in German, whose nouns are written
// with a capital) one it gives only with a capital is a name.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/rules/HouseVerdicts.h"
#include "core/rules/Languages.h"
#include "core/rules/Verdict.h"

namespace lexitile {

class GameDictionary {
public:
    // Reads what the language's lists say (nothing to read where they are missing: then every
    // word its checker accepts counts, as before).
    void read(const Language& language);
    // Forgets everything: every word counts.
    void clear();

    // Nothing when the word may count, the spell checker still to be asked; else the verdict
    // that refuses it. A word is looked up as its tiles; one that is no word of 3 to 9 tiles
    // is left to the spell checker.
    std::optional<Verdict> refusal(std::string_view word) const;
    // Whether the lists were found, so that a word they lack is no word of the game.
    bool listsWords() const { return !words_.empty(); }

private:
    void readScowl(const Language& language);
    void readSystemLists(const Language& language);

    const Language* language_ = &UsEnglish();
    std::vector<std::string> words_;  // sorted; English only
    // Tile words the lists know only as abbreviations or names, sorted (a language's lists may
    // hold hundreds of thousands of names: a vector keeps them small).
    std::vector<std::pair<std::string, Verdict>> others_;
};

}  // namespace lexitile
