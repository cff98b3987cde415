#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "WorkingList.h"

namespace lexitile {

// Twips: 1/1440 inch; the card's geometry is kept in them.
struct PanelGeometry {
    bool visible = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct LabelState {
    std::string caption;
    bool visible = true;
};

struct ButtonState {
    std::string caption;
    bool enabled = true;
};

// The card: the one owner of the program's data. The window shows it and forwards events to
// the handlers that change it; nothing else holds state of the game.
struct Card {
    Card();

    // Where files live: lists by bare name in the working folder, settings in the settings
    // folder (always ending with '/').
    std::filesystem::path workingDir;
    std::string settingsDir;

    // The screen the card is on, in twips; start-up keeps the saved position on it.
    int screenWidthTwips = 0;
    int screenHeightTwips = 0;

    // --- the window
    std::string caption;
    int top = 0;
    int left = 0;
    int width = 11760;
    int height = 8400;
    std::uint64_t geometryRevision = 0;  // grows when the core moves or sizes the card
    bool visible = true;
    bool closeRequested = false;  // the Exit command asks the window to close
    bool helpLoaded = false;      // the help window exists
    int helpShowRequests = 0;     // grows when the host asks to see the help window
    bool timerEnabled = false;    // MyTimer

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
    ButtonState REjumble{"Rejumble"};
    ButtonState SPCHECK{"Check"};
    ButtonState ShowWord{"Show Word"};
    ButtonState RandomWord{"Random Word"};
    ButtonState DeleteWord{"Delete Word"};
    ButtonState AddWord{"Add Word"};
    ButtonState ShowRoundScore{"Show"};
    ButtonState ShowTotalScore{"Show"};
    WorkingList WordList{true};
    WorkingList RoundScore{false};
    WorkingList TotalScore{true};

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

    // --- overlay panels
    PanelGeometry filePict;
    std::string fname;
    std::string fileext = ".nlw";
    ButtonState savewords{"Save"};
    WorkingList filelist{true};
    PanelGeometry AvyListPic;
    WorkingList MasterAvyList{true};
    WorkingList Banned{true};

    // --- off-window working storage
    std::string WorldsAwayText;
    std::string txtSubmitted;
    std::string Host;
    WorkingList WAList{false};
    WorkingList ESPList{true};
    WorkingList AvyList{false};
    WorkingList AnswerList{false};
    WorkingList Allwords{true};
    WorkingList GoodWords{false};
    WorkingList RejectWords{true};
    WorkingList BadSpells{true};
    WorkingList MisSpells{true};
    WorkingList GoodAnswers{false};
    WorkingList tempList{true};
    WorkingList prizewinners{false};
    WorkingList WAOutput{false};

    // --- module state
    int RoundInProgress = 0;
    int RoundNumber = 0;
    double RoundStart = 0;  // on the monotonic clock
    int ChosenIndex = -1;
    std::string RoundMarker;
    std::string Banner;
    std::string DapiResult;
    bool worldGaveUp = false;  // the world refused a text in this handler: send the rest once

    // --- shared tables (filled once by BuildTables)
    std::array<std::string, 101> NumberWords;     // 1..100
    std::array<std::string, 21> SpellTestWords;   // 1..20
    std::vector<std::string> Alphabet;

    // A list file that existed but could not be read at start-up is never overwritten.
    bool keepWordListFile = false;
    bool keepBannedFile = false;

    // --- round
    int lastSecondHandled = -1;  // the countdown's last whole second, so none runs twice
    int timerStarts = 0;         // grows when MyTimer is (re)started, to align its ticks
    bool roundStarting = false;  // the round start is under way (it lets events run)
    int focusWordToAdd = 0;      // grows when the keyboard focus must go to WordToAdd

    // --- players
    // The ban panel's inner controls, in twips inside AvyListPic. They are placed when the
    // panel is first laid out over the card; until then the window keeps its own arrangement.
    bool AvyListPicLaidOut = false;
    std::string MasterAvyLabelCaption;
    PanelGeometry MasterAvyLabelPlace;
    PanelGeometry MasterAvyListPlace;
    PanelGeometry BannedPlace;
    PanelGeometry Command1Place;

    // --- word lists
};

// Joins lines of a message the way the card's boxes expect: a carriage return alone.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace lexitile
