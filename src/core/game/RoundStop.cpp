// Closing the card while a round runs: see RoundStop.h.
#include "core/game/RoundStop.h"

#include "core/results/KeepRound.h"
#include "core/rounds/AnswerCapture.h"
#include "core/rounds/CheckAnswers.h"
#include "core/rounds/RoundStart.h"
#include "core/shell/Announcement.h"
#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/text/CardText.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kAskClose =
    CARD_TEXT("Card", "A round is running. Close anyway? This round will not be scored.");
const char* const kAskCloseTitle = CARD_TEXT("Card", "Leaving already?");
// The card is closing: wait for the line to go out a little, not the round start's half minute.
constexpr double kStopLineSeconds = 5.0;
}  // namespace

bool MayCloseCard(Card& card, Ports& ports) {
    if (card.RoundInProgress != 1)
        return true;
    return ports.dialogs.askYesNo(kAskClose, kAskCloseTitle);
}

std::optional<std::string> StopRound(Card& card, Ports& ports) {
    if (card.RoundInProgress != 1)
        return std::nullopt;
    card.timerEnabled = false;
    std::string stopped =
        Framed(Said(card, ports, SAY_TEXT("Channel", " Round %1 stopped: no scores this time "),
                    {RoundName(card)}));
    SayInWorld(card, ports, stopped);
    WaitUntilSent(ports, kStopLineSeconds);
    GrabAnswers(card, ports);
    TellRoundClosed(ports);
    // The players and their words as the round's end would find them, judged by nobody.
    ListPlayers(card);
    CollectAnswers(card);
    card.RoundInProgress = -1;
    return KeepStoppedRound(card, ports);
}

}  // namespace lexitile
