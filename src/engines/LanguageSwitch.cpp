// The engines that follow the game's language: see LanguageSwitch.h.
#include "engines/LanguageSwitch.h"

namespace lexitile {

PossibleWords::Sources LanguageSwitch::SourcesOf(const Language& language,
                                                 const std::filesystem::path& workingDir) {
    PossibleWords::Sources sources;
    for (const std::string_view list : language.wordLists)
        sources.lists.emplace_back(list);
    sources.learned = workingDir / ("learnedwords" + std::string(language.suffix) + ".txt");
    sources.alphabet = &language.tiles;
    sources.latin1 = language.latin1Lists;
    sources.foldAccents = !language.isEnglish();
    return sources;
}

void LanguageSwitch::use(const Language& language) {
    // Prepared engines are taken only when they were read for this very language, matched by
    // address; a preparation for another language is dropped once the language changes, and kept
    // while the same one is played again.
    const bool same = &language == current_;
    std::optional<Prepared> ready;
    {
        const std::lock_guard lock(preparedLock_);
        if (prepared_ && prepared_->language == &language)
            ready = std::move(prepared_);
        // The language played again keeps another's preparation under way.
        if (!same)
            prepared_.reset();
    }
    // The language is unchanged, so the possible-word sources are not rebuilt and alsoFollow is
    // not told again; only engines read beforehand are taken over.
    if (same) {
        // Read beside the card for the language it plays already (at start): taken over.
        if (ready) {
            dictionary_.adopt(std::move(ready->dictionary));
            speller_.setLanguage(language, std::move(ready->spellings), std::move(ready->words));
        }
        return;
    }
    current_ = &language;
    if (ready) {
        dictionary_.adopt(std::move(ready->dictionary));
        speller_.setLanguage(language, std::move(ready->spellings), std::move(ready->words));
    } else {
        // Nothing was prepared, so the dictionary is only named here and loads on its first check,
        // and this call does not wait for it.
        dictionary_.useDictionary(language.dictionary);
        speller_.setLanguage(language);
    }
    // Set after the engines, and before alsoFollow, which runs last.
    possible_.setSources(SourcesOf(language, workingDir_));
    if (alsoFollow)
        alsoFollow(language);
}

void LanguageSwitch::prepare(const Language& language) {
    // The slow reading and loading happen outside the lock, so use() on another thread waits only
    // for the swap; a later prepare replaces an earlier one that was never used.
    Prepared ready{&language, NuspellEngine(), LanguageSpeller::ReadSpellings(language), {}};
    ready.words.read(language);
    ready.dictionary.useDictionary(language.dictionary);
    ready.dictionary.load();
    const std::lock_guard lock(preparedLock_);
    prepared_ = std::move(ready);
}

}  // namespace lexitile
