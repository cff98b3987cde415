#pragma once

// The engines that follow the game's language, switched together: the dictionary, the
// spellings the dictionary is asked about, and the candidate words of what a grid holds (each
// language learns its own words, in learnedwords.txt or learnedwords-de.txt).

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "core/possible/PossibleWords.h"
#include "core/shell/LanguageEngines.h"
#include "core/spelling/LanguageSpeller.h"
#include "engines/NuspellEngine.h"

namespace lexitile {

class LanguageSwitch : public LanguageEngines {
public:
    LanguageSwitch(NuspellEngine& dictionary, LanguageSpeller& speller, PossibleWords& possible,
                   std::filesystem::path workingDir)
        : dictionary_(dictionary),
          speller_(speller),
          possible_(possible),
          workingDir_(std::move(workingDir)) {}

    // What a grid holds in a language: its word lists, its tiles, its learned words.
    static PossibleWords::Sources SourcesOf(const Language& language,
                                            const std::filesystem::path& workingDir);

    void use(const Language& language) override;
    // Loads the language's dictionary and reads its spellings into engines of their own, which
    // use() then takes over at once.
    void prepare(const Language& language) override;

    // Whatever else follows the language (the computer players), told after the engines.
    std::function<void(const Language&)> alsoFollow;

private:
    NuspellEngine& dictionary_;
    LanguageSpeller& speller_;
    PossibleWords& possible_;
    std::filesystem::path workingDir_;
    const Language* current_ = &UsEnglish();

    struct Prepared {
        const Language* language;
        NuspellEngine dictionary;
        LanguageSpeller::Spellings spellings;
        GameDictionary words;  // what counts as a word of the game
    };
    std::mutex preparedLock_;
    std::optional<Prepared> prepared_;  // by prepare(), for use()
};

}  // namespace lexitile
