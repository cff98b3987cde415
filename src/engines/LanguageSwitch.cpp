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
    if (&language == current_)
        return;
    current_ = &language;
    dictionary_.useDictionary(language.dictionary);
    speller_.setLanguage(language);
    possible_.setSources(SourcesOf(language, workingDir_));
    if (alsoFollow)
        alsoFollow(language);
}

}  // namespace lexitile
