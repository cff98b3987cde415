/*
 * Closes the card in a fixed order. It hides the card, stops a running round while the world link
 * still works, stops the link and waits. It then deletes the scratch capture and rewrites the word
 * list, the settings and the banned list. Each failed save adds a message instead of stopping the
 * saves after it. ExitProgramClick only asks for a close, and refuses one while a round runs.
 */
#include "core/game/ShutDown.h"

#include "core/game/RoundStop.h"
#include "core/rounds/AnswerCapture.h"
#include "core/shell/BanListFile.h"
#include "core/shell/Numbers.h"
#include "core/shell/Settings.h"
#include "core/shell/Tables.h"
#include "core/shell/TextFile.h"
#include "core/shell/Waits.h"
#include "core/text/CardText.h"
#include "core/text/Fields.h"
#include "core/wordlists/DefaultWordList.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kExitRefusal = CARD_TEXT(
    "Card", "You cannot exit in the middle of a game. Please wait until the round is finished.");

std::string notSaved(const std::string& file, const std::string& error) {
    return "\"" + file + "\" could not be saved (" + error +
           "). The previous file was left as it was.";
}
}  // namespace

std::vector<std::string> ShutDown(Card& card, Ports& ports) {
    std::vector<std::string> failures;
    card.helpLoaded = false;
    card.visible = false;
    // The repaint shows the card gone before the slow steps that follow.
    ports.pump.repaint();

    // A round closed on is stopped while the world can still hear it.
    if (const auto failure = StopRound(card, ports))
        failures.push_back(*failure);
    // Stopped only after StopRound, which needs the link to tell the world.
    StopWorldLink(ports);

    card.timerEnabled = false;
    TwoSecondWait(ports);
    // The last capture's scratch copy holds the whole chat, private answers too: nothing of
    // it is needed once the card closes.
    std::error_code ignored;
    // With the error_code overload, a missing file or a failed removal is ignored rather than
    // thrown.
    std::filesystem::remove(card.workingDir / kScratchFile, ignored);

    // StartUp sets keepWordListFile when the list could not be read, so an unreadable file is
    // never replaced by the empty list the card ran with.
    if (!card.keepWordListFile) {
        const std::string text = FieldLines(card.WordList.items());
        const std::string file = WordListFileName(*card.language);
        const std::string error =
            ReplaceFile(card.workingDir / file, text, EncodingToKeep(text, card.wordListEncoding));
        if (!error.empty())
            failures.push_back(notSaved(file, error));
    }
    const std::string settingsPath = card.settingsDir + kSettingsFile;
    // The settings file is always rewritten, holding the position, the time limit and the tooltip
    // choice.
    if (const std::string error = ReplaceFile(
            settingsPath,
            SettingsText(card.top, card.left, NumberOf(card.TimeLimitText), card.showtt));
        !error.empty()) {
        failures.push_back(notSaved(settingsPath, error));
    }
    // When keepBannedFile is set, the banned file is left as it is.
    if (!card.keepBannedFile) {
        const std::string text = BanListText(card.Banned.items());
        const std::string error = ReplaceFile(card.workingDir / kBannedFile, text,
                                              EncodingToKeep(text, card.bannedEncoding));
        if (!error.empty())
            failures.push_back(notSaved(kBannedFile, error));
    }
    return failures;
}

void ExitProgramClick(Card& card, Ports& ports) {
    if (card.RoundInProgress == 1) {
        ports.dialogs.information(kExitRefusal, "Oops");
        return;
    }
    card.closeRequested = true;
}

}  // namespace lexitile
