#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/rules/Verdict.h"

namespace lexitile {

// The spell checker as the game uses it: a dictionary that may be missing, and a yes or no for
// each word. Nothing here splits text or suggests corrections; the game needs neither from
// the engine, and a small port keeps other engines easy to put behind it.
class SpellEngine {
public:
    virtual ~SpellEngine() = default;

    // Loads the dictionary on the first call and says whether it can be used. Later calls give
    // the same answer at once: the dictionary is kept for the run, and a missing one is looked
    // for only once.
    virtual bool load() = 0;

    // word: one word of letters, an apostrophe perhaps inside it, in UTF-8. True when it is
    // spelled correctly; false too when no dictionary could be loaded.
    virtual bool check(std::string_view word) = 0;

    // True when the dictionary knows the word exactly as written here, without the help of
    // other spellings or capitals (a German checker accepts "arteisen" as the compound
    // "Arteisen", but knows no such word): only such a word may be learned for later rounds.
    virtual bool checkAsWritten(std::string_view word) { return check(word); }

    // The spellings the players typed this round for the tile words they differ from
    // ("abandonné" for "abandonne"): a language's checker accepts a tile word when one of them
    // is spelled correctly. Set before a round's answers are checked, cleared after; an
    // engine that judges words as they come ignores them.
    using TypedSpellingsOf = std::unordered_map<std::string, std::vector<std::string>>;
    virtual void setTypedSpellings(TypedSpellingsOf /*spellings*/) {}

    // For a word check() refused: why, when the game's dictionary can tell that it is no word
    // of the game (an abbreviation, a name) rather than misspelled. Nothing otherwise, and
    // from an engine that knows no more than spelling.
    virtual std::optional<Verdict> whyNotAWord(std::string_view /*word*/) { return std::nullopt; }
};

}  // namespace lexitile
