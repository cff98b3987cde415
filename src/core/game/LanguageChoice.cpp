// Options > Language: see LanguageChoice.h.
#include "core/game/LanguageChoice.h"

#include <filesystem>
#include <system_error>

#include "core/game/HouseVerdictsKept.h"
#include "core/possible/Richness.h"
#include "core/shell/ExtrasSettings.h"
#include "core/shell/LanguageEngines.h"
#include "core/shell/TextFile.h"
#include "core/text/Fields.h"
#include "core/text/Lines.h"
#include "core/wordlists/DefaultWordList.h"
#include "core/wordlists/PlayableWords.h"
#include "core/wordlists/WordListEditing.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kTitle = "Language";
const char* const kDuringRound = "Change the language between rounds.";
const char* const kNotSaved =
    "The word list \"%f\" could not be saved (%s), so the language "
    "stays as it is.";
const char* const kNotRead =
    "The word list \"%f\" could not be read (%s), so the language "
    "stays as it is.";
const char* const kPlaying = "Now playing in ";

std::string told(const char* text, const std::string& file, const std::string& reason) {
    std::string out = text;
    out.replace(out.find("%f"), 2, file);
    out.replace(out.find("%s"), 2, reason);
    return out;
}
}  // namespace

bool LanguageListMissing(const Card& card, const Language& language) {
    std::error_code ec;
    return !std::filesystem::exists(card.workingDir / WordListFileName(language), ec) && !ec &&
           !language.isEnglish();
}

void ShowLanguage(Card& card) {
    const auto all = Languages();
    for (std::size_t i = 0; i < all.size() && i < card.languageChosen.size(); ++i)
        card.languageChosen[i] = &all[i] == card.language;
}

void LanguageClick(Card& card, Ports& ports, const Language& language,
                   const std::vector<std::string>* made) {
    ShowLanguage(card);  // a click on a ticked item must not clear its tick
    const std::string file = WordListFileName(language);
    const std::filesystem::path path = card.workingDir / file;
    // A list made while a round began is kept all the same: choosing the language again
    // after the round takes it at once.
    if (made) {
        if (const std::string error = ReplaceFile(path, JoinCrLf(*made), TextEncoding::Utf8);
            !error.empty()) {
            ports.dialogs.information(told(kNotSaved, file, error), kTitle);
            return;
        }
    }
    if (card.RoundInProgress == 1) {
        ports.dialogs.information(kDuringRound, kTitle);
        return;
    }
    // The language played already: only a list made again for it changes anything.
    const bool same = &language == card.language;
    if (same && !made)
        return;
    // English's list may be missing still: the card makes its default list as at start-up.
    std::error_code ec;
    if (language.isEnglish() && !std::filesystem::exists(path, ec)) {
        const Language* was = card.language;
        card.language = &language;
        const std::string error = BuildDefaultList(card);
        card.language = was;
        if (!error.empty()) {
            ports.dialogs.information(told(kNotSaved, file, error), kTitle);
            return;
        }
    }
    const FileRead read = ReadListFile(path);
    if (read.status != FileRead::Status::Ok) {
        ports.dialogs.information(told(kNotRead, file, read.error), kTitle);
        return;
    }
    // The list on the card goes back to its own file first: nothing the host added is lost.
    if (!same && !card.keepWordListFile) {
        const std::string current = WordListFileName(*card.language);
        const std::string text = FieldLines(card.WordList.items());
        if (const std::string error = ReplaceFile(card.workingDir / current, text,
                                                  EncodingToKeep(text, card.wordListEncoding));
            !error.empty()) {
            ports.dialogs.information(told(kNotSaved, current, error), kTitle);
            return;
        }
    }
    if (!CarryLettersOf(card, ports, language)) {
        ports.dialogs.information(ChatLacksLetters(language), kTitle);
        return;
    }
    card.language = &language;
    card.keepWordListFile = false;
    card.wordListEncoding = read.encoding;
    card.WordList.setCollation(WordOrder(language));
    card.WordList.assign(ReadFields(read.text));
    card.WordList.setSelectedIndex(-1);
    // A word chosen before is the other language's (or the old list's): it is never played.
    ClearChosenWord(card);
    ShowRichness(card, ports);
    RefreshWordCount(card);
    ShowLanguage(card);
    if (ports.languages)
        ports.languages->use(language);
    WriteExtras(card);
    TellUnplayableEntries(card, ports);
    // The language's own house lists.
    KeepHouseVerdicts(card, ports);
    card.statusText = kPlaying + std::string(language.name);
}

}  // namespace lexitile
