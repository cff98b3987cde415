/*
 * Prepares the card before it is shown. StartUp reads the settings file for position, time limit
 * and tooltips, then the extras and the word list. loadWordList settles the language first,
 * falling back to US English, so ShowLanguage and the language engines see the final choice.
 * Tables and house lists follow, then geometry, tooltips and staying on top. The world link starts
 * last, once everything else is ready.
 */
#include "core/game/StartUp.h"
#include "core/game/HouseVerdictsKept.h"
#include "core/game/LanguageChoice.h"

#include <cmath>
#include <system_error>

#include "core/rounds/TimeLimit.h"
#include "core/shell/Announcement.h"
#include "core/shell/ExtrasSettings.h"
#include "core/shell/LanguageEngines.h"
#include "core/shell/Numbers.h"
#include "core/shell/Settings.h"
#include "core/shell/Tables.h"
#include "core/shell/TextFile.h"
#include "core/shell/Tooltips.h"
#include "core/text/Fields.h"
#include "core/wordlists/DefaultWordList.h"
#include "core/wordlists/PlayableWords.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kBannerText = " Corvane Lexitiles ";
constexpr int kCardWidth = 3120;
constexpr int kCardHeight = 6000;
constexpr int kDefaultTimeLimit = 5;
const char* const kUnreadableWordList =
    "The word list file \"nineletterwordlist.txt\" could not be read (%s). The card starts with "
    "an empty word list, and the file will be left as it is when Lexitile closes.";

// Replaces the first "%s"; the text must hold one.
std::string withReason(const char* text, const std::string& reason) {
    std::string out = text;
    out.replace(out.find("%s"), 2, reason);
    return out;
}

// An edge off the screen (beyond its size less 1000 twips, or negative) goes to 0.
double keepOnScreen(double edge, int screenTwips) {
    // For a screen 15360 twips wide, an edge at 14500 is past 14360 and goes to 0, while 500
    // stays.
    return (edge > screenTwips - 1000 || edge < 0) ? 0 : edge;
}

void loadWordList(Card& card, Ports& ports) {
    std::error_code ec;
    // Another language's list is made when the host chooses it; without it the card plays
    // English, as it would on a machine that lacks the language.
    if (!card.language->isEnglish() &&
        !std::filesystem::exists(card.workingDir / WordListFileName(*card.language), ec)) {
        card.language = &UsEnglish();
    }
    card.WordList.setCollation(WordOrder(*card.language));
    const auto path = card.workingDir / WordListFileName(*card.language);
    const bool exists = std::filesystem::exists(path, ec);
    // A default list is built only when the file surely does not exist. A failed build hands its
    // error to LoadDefaultWordsAfterFailedWrite and returns without reading a file; a successful
    // build falls through and reads the new file.
    if (!exists && !ec) {
        if (const std::string error = BuildDefaultList(card); !error.empty()) {
            card.statusText = "Creating Word List";
            LoadDefaultWordsAfterFailedWrite(card, ports, error);
            card.statusText = "Ready";
            return;
        }
    }
    card.statusText = "Creating Word List";
    const FileRead file = ReadListFile(path);
    if (file.status == FileRead::Status::Ok) {
        card.wordListEncoding = file.encoding;
        card.WordList.assign(ReadFields(file.text));
        TellUnplayableEntries(card, ports);
    } else {
        // Marks the file as one ShutDown must leave alone. The reason shown is the read's own
        // error, or else the exists error.
        card.keepWordListFile = true;
        ports.dialogs.information(
            withReason(kUnreadableWordList, file.error.empty() ? ec.message() : file.error),
            "Lexitile");
    }
    card.statusText = "Ready";
}
}  // namespace

std::string MakeBanner() {
    return Framed(kBannerText);
}

void StartUp(Card& card, Ports& ports) {
    card.Banner = MakeBanner();
    // The settings file name is joined by plain string concatenation, so the folder must end in
    // '/'.
    if (card.settingsDir.empty() || card.settingsDir.back() != '/')
        card.settingsDir += '/';
    std::error_code ec;
    // A failed create is not reported here: the settings read then fails, and position and time
    // limit keep their defaults.
    std::filesystem::create_directories(card.settingsDir, ec);

    double top = 0;
    double left = 0;
    std::optional<double> timeLimit;
    std::string tooltips;
    const FileRead file = ReadTextFile(card.settingsDir + kSettingsFile);
    if (file.status == FileRead::Status::Ok) {
        const Settings s = ParseSettings(file.text);
        top = keepOnScreen(s.top.value_or(0), card.screenHeightTwips);
        left = keepOnScreen(s.left.value_or(0), card.screenWidthTwips);
        timeLimit = s.timeLimit;
        tooltips = s.tooltips;
    }

    ReadExtras(card);
    loadWordList(card, ports);
    ShowLanguage(card);
    if (ports.languages)
        ports.languages->use(*card.language);
    RefreshWordCount(card);
    card.filePict.left = 0;
    card.filePict.top = 0;

    // Only the box's own choices, whole minutes 1 to 9, are a time limit.
    int limit = kDefaultTimeLimit;
    // A stored 5 gives 5, while 4.5, 10 or no value at all leave the default of 5.
    if (timeLimit && *timeLimit >= 1 && *timeLimit <= 9 && std::floor(*timeLimit) == *timeLimit) {
        limit = static_cast<int>(*timeLimit);
    }
    card.TimeLimitText = std::to_string(limit);
    TimeLimitChange(card);

    BuildTables(card, ports);
    KeepHouseVerdicts(card, ports);

    // The position is rounded to the nearest whole twip.
    card.top = static_cast<int>(std::lround(top));
    card.left = static_cast<int>(std::lround(left));
    card.width = kCardWidth;
    card.height = kCardHeight;
    ++card.geometryRevision;

    // A missing tooltip setting means tooltips are shown; any other text is left to TruthValue.
    if (tooltips.empty())
        tooltips = "True";
    card.showtt = TruthValue(tooltips);
    card.hidett = !card.showtt;
    if (card.showtt) {
        SetTooltips(card);
    } else {
        ClearTooltips(card);
    }

    OntopClick(card);

    StartWorldLink(card, ports);

    card.statusText = "Select a word for this round";
}

}  // namespace lexitile
