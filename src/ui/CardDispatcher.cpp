// The card's handler gate and timer: see CardDispatcher.h.
#include "ui/CardDispatcher.h"

#include <QTimer>

#include "core/game/RoundEnd.h"
#include "core/rounds/Countdown.h"
#include "core/worldlink/Global.h"

CardDispatcher::CardDispatcher(lexitile::Card& card, lexitile::Dialogs& dialogs,
                               const CardPorts& outside, Screen screen, QObject* parent)
    : QObject(parent),
      card_(card),
      screen_(std::move(screen)),
      dialogs_(dialogs),
      pump_([this] { screen_.showNow(); }),
      ports_{dialogs_,          outside.clock, outside.random,   pump_,
             outside.world,     outside.spell, outside.possible, outside.results,
             outside.languages, outside.texts},
      myTimer_(new QTimer(this)) {
    dialogs_.beforeOpen = [this] { screen_.sync(); };
    myTimer_->setObjectName("MyTimer");
    myTimer_->setInterval(1000);
    myTimer_->setTimerType(Qt::PreciseTimer);
    connect(myTimer_, &QTimer::timeout, this, &CardDispatcher::tick);
}

CardDispatcher::~CardDispatcher() = default;

CardDispatcher::Reaction CardDispatcher::runs(void (*handler)(lexitile::Card&, lexitile::Ports&)) {
    return [this, handler] { run([&] { handler(card_, ports_); }); };
}

CardDispatcher::Reaction CardDispatcher::speaks(void (*handler)(lexitile::Card&,
                                                                lexitile::Ports&)) {
    return [this, handler] {
        Reaction now = runs(handler);
        if (depth_ > 0) {
            held_.push_back(std::move(now));
            return;
        }
        now();
    };
}

void CardDispatcher::runHeld() {
    // Each held click runs as if it came now; one that finds a handler waiting again waits
    // again, behind the rest.
    std::vector<Reaction> clicks = std::exchange(held_, {});
    for (Reaction& click : clicks) {
        if (depth_ > 0) {
            held_.push_back(std::move(click));
            continue;
        }
        click();
    }
}

void CardDispatcher::enterHandler() {
    if (depth_ == 0)
        lexitile::BeginHandler(card_);
    ++depth_;
    ++forwarded_;
}

void CardDispatcher::leaveHandler() {
    --depth_;
    if (card_.closeRequested) {
        card_.closeRequested = false;
        closePending_ = true;
    }
    screen_.sync();
    // Before a close that came meanwhile: the host asked for them first.
    if (!held_.empty() && depth_ == 0)
        QTimer::singleShot(0, this, &CardDispatcher::runHeld);
    if (closePending_ && depth_ == 0) {
        closePending_ = false;
        QTimer::singleShot(0, this, [this] { screen_.close(); });
    }
}

bool CardDispatcher::holdClose() {
    if (depth_ == 0)
        return false;
    closePending_ = true;
    return true;
}

void CardDispatcher::tick() {
    // A tick waits while a box of the core is open, so no handler runs in the middle of
    // another's question; the countdown works from the clock and catches up.
    if (dialogOpen()) {
        tickHeld_ = true;
        return;
    }
    tickHeld_ = false;
    run([this] { lexitile::MyTimerTick(card_, ports_); });
}

void CardDispatcher::syncTimer() {
    if (!card_.timerEnabled) {
        myTimer_->stop();
        tickHeld_ = false;
    } else if (!myTimer_->isActive() || shownTimerStarts_ != card_.timerStarts) {
        // Restarted with the countdown, so its ticks fall in the same place in every second.
        myTimer_->start();
    }
    shownTimerStarts_ = card_.timerStarts;
    if (tickHeld_ && !dialogOpen() && !handlerRunning()) {
        QTimer::singleShot(0, this, &CardDispatcher::tick);
        tickHeld_ = false;
    }
}
