#pragma once

// The card: the one owner of the program's data.

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/rules/HouseVerdicts.h"
#include "core/rules/Languages.h"
#include "core/shell/BanPanelState.h"
#include "core/shell/ButtonState.h"
#include "core/shell/CardSizeState.h"
#include "core/shell/LabelState.h"
#include "core/shell/PossibleState.h"
#include "core/shell/ResultsState.h"
#include "core/shell/RoundState.h"
#include "core/shell/SavedListsPanelState.h"
#include "core/shell/SharedTables.h"
#include "core/shell/WindowRequests.h"
#include "core/shell/WorkingList.h"
#include "core/text/CardText.h"
#include "core/text/TextEncoding.h"

namespace lexitile {

// The window shows the card and forwards events to the handlers that change it; nothing else
// holds state of the game. Its named parts are bases, so every field keeps its own name
// (card.RoundNumber) while a handler can still be given one part alone.
struct Card : RoundState,
              BanPanelState,
              SavedListsPanelState,
              SharedTables,
              WindowRequests,
              PossibleState,
              ResultsState,
              CardSizeState {
    Card();

    // Where files live: lists by bare name in the working folder, settings in the settings
    // folder (always ending with '/').
    std::filesystem::path workingDir;
    std::string settingsDir;
    // The language the game's words are played in (Options > Language).
    const Language* language = &UsEnglish();
    std::array<bool, kLanguageCount> languageChosen{true};  // the menu's ticks
    // The language of the card's own texts (Options > Card language): a code ("de", "en"),
    // or empty to follow the desktop. Read by the window before it is made.
    std::string cardLanguage;
    // A list file that existed but could not be read at start-up is never overwritten.
    bool keepWordListFile = false;
    bool keepBannedFile = false;
    // How the word list and the ban list files came at start-up; shut-down writes them so.
    TextEncoding wordListEncoding = TextEncoding::Windows1252;
    TextEncoding bannedEncoding = TextEncoding::Windows1252;

    // The screen the card is on, in twips; start-up keeps the saved position on it.
    int screenWidthTwips = 0;
    int screenHeightTwips = 0;

    // --- the window
    std::string caption;
    int top = 0;
    int left = 0;
    int width = 11760;
    int height = 8400;
    bool visible = true;
    bool helpLoaded = false;    // the help window exists
    bool timerEnabled = false;  // MyTimer

    // --- visible controls
    std::array<LabelState, 9> letter;  // letter(1)..letter(9) at indices 0..8
    LabelState RoundLabel;
    LabelState WordCount;
    LabelState Countdown;
    LabelState MinsAllowed;
    std::string ThisWord;
    std::string WordToAdd;
    std::string TimeLimitText = "3";
    std::vector<std::string> TimeLimitChoices;
    ButtonState REjumble{CARD_TEXT("Card", "Rejumble")};
    ButtonState SPCHECK{CARD_TEXT("Card", "Check")};
    ButtonState ShowWord{CARD_TEXT("Card", "Show Word")};
    ButtonState RandomWord{CARD_TEXT("Card", "Random Word")};
    ButtonState DeleteWord{CARD_TEXT("Card", "Delete Word")};
    ButtonState AddWord{CARD_TEXT("Card", "Add Word")};
    ButtonState ShowRoundScore{CARD_TEXT("Card", "Show")};
    ButtonState ShowTotalScore{CARD_TEXT("Card", "Show")};
    WorkingList WordList{Order::Sorted};

    // --- menu check marks
    bool ontop = false;
    bool showtt = true;
    bool hidett = false;

    // Tooltip text by control name ("letter(1)" .. "letter(9)", "ThisWord", ...).
    std::map<std::string, std::string> tooltips;
    std::uint64_t tooltipRevision = 0;

    // --- status bar and pointer
    std::string statusText;
    bool busyPointer = false;

    // --- off-window working storage
    std::string WorldsAwayText;
    std::string txtSubmitted;
    WorkingList WAList{Order::Unsorted};
    WorkingList tempList{Order::Sorted};
    WorkingList prizewinners{Order::Unsorted};
    WorkingList WAOutput{Order::Unsorted};

    // --- what the players are told of the program, as the host set it (empty: never said)
    std::string homePage;
    std::string complaintsAddress;

    // --- the host's word verdicts, and the house lists' files as last read (size and time),
    // so a list edited by hand is read again before the next round is judged
    HouseVerdicts house;
    std::string houseFilesSeen;

    // --- the world link
    std::string DapiResult;
    bool worldGaveUp = false;  // the world refused a text in this handler: send the rest once
    // The world client carries UTF-8, asked for a language whose letters Windows-1252 lacks.
    bool worldUtf8 = false;
};

}  // namespace lexitile
