// The spell checker as a language's round asks it: see LanguageSpeller.h.
#include "core/spelling/LanguageSpeller.h"

#include <algorithm>
#include <fstream>

#include "core/text/CodePage.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"

namespace lexitile {

void LanguageSpeller::setLanguage(const Language& language) {
    language_ = &language;
    spellings_.clear();
    spellingsRead_ = language.isEnglish();
    dictionaryRead_ = false;
    dictionary_.clear();
}

void LanguageSpeller::setLanguage(const Language& language, Spellings spellings,
                                  GameDictionary dictionary) {
    language_ = &language;
    spellings_ = std::move(spellings);
    spellingsRead_ = true;
    dictionary_ = std::move(dictionary);
    dictionaryRead_ = true;
}

LanguageSpeller::Spellings LanguageSpeller::ReadSpellings(const Language& language) {
    Spellings spellings;
    if (language.isEnglish())
        return spellings;
    // Read a line at a time: some languages' lists hold millions of words. Only the entries
    // whose letters differ from their tiles are kept, a few in most languages.
    for (const std::string_view path : language.wordLists) {
        std::ifstream in{std::string(path)};
        std::string line;
        while (std::getline(in, line)) {
            // Folding never makes a word shorter: a long entry is passed by unread.
            if (CharacterCount(line) > kLongestWord + 1)
                continue;
            const std::string entry = Trim(language.latin1Lists ? Latin1ToUtf8(line) : line);
            const std::string small = ToSmallLetters(entry);
            const std::string tiles = language.tiles.fold(small);
            const std::size_t count = TileCount(tiles);
            if (small == tiles || count < kShortestWord || count > kLongestWord ||
                !IsTileWord(tiles, language.tiles))
                continue;
            std::vector<std::string>& known = spellings[tiles];
            if (std::find(known.begin(), known.end(), small) == known.end())
                known.push_back(small);
        }
    }
    return spellings;
}

bool LanguageSpeller::load() {
    if (!spellingsRead_) {
        spellingsRead_ = true;
        spellings_ = ReadSpellings(*language_);
    }
    if (!dictionaryRead_) {
        dictionaryRead_ = true;
        dictionary_.read(*language_);
    }
    return engine_.load();
}

const std::vector<std::string>* LanguageSpeller::spellingsOf(std::string_view tiles) const {
    const auto it = spellings_.find(std::string(tiles));
    return it == spellings_.end() ? nullptr : &it->second;
}

bool LanguageSpeller::check(std::string_view word) {
    if (!load() || dictionary_.refusal(word))
        return false;
    return spelledCorrectly(word);
}

std::optional<Verdict> LanguageSpeller::whyNotAWord(std::string_view word) {
    if (!load())
        return std::nullopt;
    const std::optional<Verdict> refusal = dictionary_.refusal(word);
    // A word the lists lack altogether is "not a word" only when the dictionary knows it:
    // gibberish stays misspelled.
    if (refusal == Verdict::NotAWord && !spelledCorrectly(word))
        return std::nullopt;
    return refusal;
}

bool LanguageSpeller::spelledCorrectly(std::string_view word) {
    if (!load())
        return false;
    const auto accepts = [&](std::string_view spelling) {
        return engine_.check(spelling) ||
               (language_->capitalsChecked && engine_.check(CapitalisedFirst(spelling)));
    };
    if (accepts(word))
        return true;
    if (language_->isEnglish())
        return false;
    if (const std::vector<std::string>* known = spellingsOf(word)) {
        for (const std::string& spelling : *known) {
            if (accepts(spelling))
                return true;
        }
    }
    if (const auto typed = typed_.find(std::string(word)); typed != typed_.end()) {
        for (const std::string& spelling : typed->second) {
            if (accepts(spelling))
                return true;
        }
    }
    return false;
}

bool LanguageSpeller::checkAsWritten(std::string_view word) {
    return load() && engine_.check(word);
}

}  // namespace lexitile
