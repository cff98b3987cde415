// The card's wiring for the round: Show Word, the timer, the time limit, the score boards
// and the rules.
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <functional>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "core/rounds/Countdown.h"
#include "core/rounds/RoundStart.h"
#include "core/rounds/Scoring.h"
#include "core/rounds/TimeLimit.h"
#include "ui/Lexitile.h"

namespace {
// Turns an event on a widget into a call; for controls that have no signal for it.
class EventHook : public QObject {
public:
    EventHook(QObject* target, QEvent::Type type, std::function<void(QEvent*)> action)
        : QObject(target), type_(type), action_(std::move(action)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) action_(event);
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void(QEvent*)> action_;
};

// The host moved the focus there; not focus coming back when a window or box closes, which
// would ask the same question again and again.
bool hostMovedFocus(QEvent* event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
}  // namespace

void Lexitile::wireRound() {
    onClick("ShowWord", &lexitile::ShowWordClick);
    onClick("ShowRoundScore", &lexitile::ShowRoundScoreClick);
    onClick("ShowTotalScore", &lexitile::ShowTotalScoreClick);
    onTriggered("showrules", &lexitile::ShowrulesClick);

    QWidget* minutes = findChild<QWidget*>("MinsAllowed");
    minutes->setCursor(Qt::PointingHandCursor);
    new EventHook(minutes, QEvent::MouseButtonRelease,
                  [this](QEvent*) { run([this] { lexitile::MinsAllowedClick(card_, ports_); }); });
    new EventHook(timeLimit_, QEvent::FocusIn, [this](QEvent* event) {
        if (!syncing_ && hostMovedFocus(event))
            run([this] { lexitile::TimeLimitGotFocus(card_, ports_); });
    });

    myTimer_ = new QTimer(this);
    myTimer_->setObjectName("MyTimer");
    myTimer_->setInterval(1000);
    myTimer_->setTimerType(Qt::PreciseTimer);
    connect(myTimer_, &QTimer::timeout, this, &Lexitile::tick);
}

void Lexitile::tick() {
    // A tick waits while a box of the core is open, so no handler runs in the middle of
    // another's question; the countdown works from the clock and catches up.
    if (dialogOpen()) {
        tickHeld_ = true;
        return;
    }
    tickHeld_ = false;
    run([this] { lexitile::MyTimerTick(card_, ports_); });
}

void Lexitile::syncRound() {
    if (!myTimer_) return;
    if (!card_.timerEnabled) {
        myTimer_->stop();
        tickHeld_ = false;
    } else if (!myTimer_->isActive() || shownTimerStarts_ != card_.timerStarts) {
        // Restarted with the countdown, so its ticks fall in the same place in every second.
        myTimer_->start();
    }
    shownTimerStarts_ = card_.timerStarts;
    if (shownFocusRequests_ != card_.focusWordToAdd) {
        shownFocusRequests_ = card_.focusWordToAdd;
        findChild<QLineEdit*>("WordToAdd")->setFocus();
    }
    if (tickHeld_ && !dialogOpen() && !handlerRunning()) {
        QTimer::singleShot(0, this, &Lexitile::tick);
        tickHeld_ = false;
    }
}
