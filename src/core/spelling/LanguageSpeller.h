#pragma once

// The spell checker as a language's round asks it. Answers are judged as tiles ("abandonne",
// "strasse"), but a dictionary knows real spellings ("abandonné", "Straße"): a tile word is
// accepted when the dictionary accepts it, or any spelling of the language's word list that
// folds to the same tiles, or (German) any of these with a capital first letter, as nouns are
// written there; and the spellings the players typed for it this round. Never in all
// capitals: a dictionary holds its abbreviations so (ARD, USA). English asks the dictionary
// about the word alone, as it always has. In every language a word the game's dictionary
// refuses (an abbreviation, a name: GameDictionary) is refused first.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/rules/Languages.h"
#include "core/spelling/GameDictionary.h"
#include "core/spelling/SpellEngine.h"

namespace lexitile {

class LanguageSpeller : public SpellEngine {
public:
    explicit LanguageSpeller(SpellEngine& engine) : engine_(engine) {}

    using Spellings = std::unordered_map<std::string, std::vector<std::string>>;

    // The language whose spellings to look up; read from its word list on the next load().
    void setLanguage(const Language& language);
    // The same, with its spellings (ReadSpellings) and what counts as its words read already,
    // on a thread of their own.
    void setLanguage(const Language& language, Spellings spellings, GameDictionary dictionary);
    // The spellings of a language's word lists whose letters differ from their tiles, by tile
    // word. Some lists hold millions of words: this takes seconds, and touches nothing shared.
    static Spellings ReadSpellings(const Language& language);

    bool load() override;
    bool check(std::string_view word) override;
    // What the dictionary alone says, without the game's word lists.
    bool spelledCorrectly(std::string_view word);
    bool checkAsWritten(std::string_view word) override;
    void setTypedSpellings(TypedSpellingsOf spellings) override { typed_ = std::move(spellings); }
    std::optional<Verdict> whyNotAWord(std::string_view word) override;

    // The spellings of the word list that fold to these tiles, beyond the tiles themselves.
    const std::vector<std::string>* spellingsOf(std::string_view tiles) const;

private:
    SpellEngine& engine_;
    const Language* language_ = &UsEnglish();
    bool spellingsRead_ = true;  // English needs none
    bool dictionaryRead_ = false;
    GameDictionary dictionary_;
    Spellings spellings_;
    TypedSpellingsOf typed_;  // this round's, by tile word
};

}  // namespace lexitile
