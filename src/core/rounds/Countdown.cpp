#include "core/rounds/Countdown.h"

#include <cmath>
#include <string>

#include "core/rounds/AnswerCapture.h"
#include "core/rounds/RoundStart.h"
#include "core/shell/Announcement.h"
#include "core/shell/Numbers.h"
#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/shell/Waits.h"
#include "core/text/CardText.h"
#include "core/text/Trim.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kCheckingAnswers = CARD_TEXT("Card", "Checking answers ...");

struct Shown {
    int minutes;
    int seconds;
};

// What the label shows this many seconds into the round: the time left, or the limit once
// it has run out.
Shown shownAt(int limit, int elapsed) {
    int remaining = limit - elapsed;
    if (remaining < 0 || remaining > limit)
        remaining = limit;
    return {remaining / 60, remaining % 60};
}

enum class Mark { None, Minute, TenSeconds };

Mark markAt(int limitMinutes, Shown shown) {
    if (shown.minutes == 0 && shown.seconds == 10)
        return Mark::TenSeconds;
    if (shown.seconds == 0 && shown.minutes != 0 && shown.minutes != limitMinutes) {
        return Mark::Minute;
    }
    return Mark::None;
}

void say(Card& card, Ports& ports, std::string text) {
    SayInWorld(card, ports, text);
}

void announce(Card& card, Ports& ports, Mark mark, int minutes) {
    if (mark == Mark::TenSeconds) {
        say(card, ports, Framed(Said(card, ports, SAY_TEXT("Channel", " Ten seconds left "))));
    } else {
        // Other languages write their numbers in figures.
        const std::string number = card.language->isEnglish()
                                       ? card.NumberWords[static_cast<std::size_t>(minutes)]
                                       : std::to_string(minutes);
        say(card, ports,
            Framed(Said(card, ports,
                        minutes > 1 ? SAY_TEXT_N("Channel", " %1 minutes left ")
                                    : SAY_TEXT("Channel", " %1 minute left "),
                        {number}, minutes)));
    }
    SayLetterRows(card, ports);
}

}  // namespace

bool CountdownTick(Card& card, Ports& ports) {
    if (!card.timerEnabled)
        return false;
    // The round start lets events run while it waits for the world; its countdown and the
    // round's marker begin when it is done, so a tick before then has nothing to do.
    if (card.roundStarting)
        return false;
    // Whole seconds on the monotonic clock: a clock change or midnight does nothing to them.
    const int now = static_cast<int>(std::floor(ports.clock.monotonic() - card.RoundStart));
    // Each second is handled once; one a late tick skipped is caught up below.
    if (now <= card.lastSecondHandled)
        return false;
    const int first = card.lastSecondHandled + 1;
    card.lastSecondHandled = now;

    const int limitMinutes = static_cast<int>(NumberOf(Trim(card.TimeLimitText)));
    const int limit = limitMinutes * 60;

    bool capture = false;
    Mark latest = Mark::None;
    int latestMinutes = 0;
    for (int second = first < 0 ? 0 : first; second <= now; ++second) {
        const Shown shown = shownAt(limit, second);
        if (shown.seconds % 10 == 0)
            capture = true;
        if (const Mark mark = markAt(limitMinutes, shown); mark != Mark::None) {
            latest = mark;
            latestMinutes = shown.minutes;
        }
    }
    if (capture)
        GrabAnswers(card, ports);
    // Ticks held back past 0:00 must not warn of ten seconds left just before time is up.
    if (now >= limit)
        latest = Mark::None;

    const Shown shown = shownAt(limit, now);
    card.Countdown.caption = std::to_string(shown.minutes) + ":" + (shown.seconds < 10 ? "0" : "") +
                             std::to_string(shown.seconds);
    if (latest != Mark::None)
        announce(card, ports, latest, latestMinutes);

    if (card.RoundInProgress == 0)
        return false;
    const int r = limit - now + 1;
    if (r < 1)
        card.Countdown.visible = false;
    return r < 0;
}

void CloseRound(Card& card, Ports& ports) {
    card.ShowWord.enabled = false;
    card.timerEnabled = false;
    say(card, ports,
        Framed(Said(card, ports, SAY_TEXT("Channel", " Round %1 "), {RoundName(card)})));
    say(card, ports, Framed(Said(card, ports, SAY_TEXT("Channel", " Time is up "))));
    ports.pump.repaint();
    // The last answers count from when the players can see that time is up; with the timer
    // off, ShowWord disabled and the round still in progress, nothing can start or leave.
    WaitUntilSent(ports);
    TwoSecondWait(ports);
    GrabAnswers(card, ports);
    TellRoundClosed(ports);
    card.statusText = kCheckingAnswers;
    ports.pump.repaint();
}

}  // namespace lexitile
