#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"
#include "ui/CardPorts.h"
#include "ui/QtEventPump.h"
#include "ui/TrackedDialogs.h"

class QTimer;

// The gate every event of the card passes: one handler at a time, the widgets caught up after
// each, a close that came meanwhile carried out after it. It owns the card's timer (MyTimer),
// whose ticks wait while a box of the core is open, and the ports the handlers get.
class CardDispatcher : public QObject {
public:
    // What the gate asks of the window.
    struct Screen {
        std::function<void()> sync;     // brings the widgets up to the card, running no handler
        std::function<void()> showNow;  // the same, painted at once
        std::function<void()> close;    // closes the card
    };
    // A control's reaction to the host.
    using Reaction = std::function<void()>;

    // The boxes go to `dialogs`; the rest of the ports are taken as given.
    CardDispatcher(lexitile::Card& card, lexitile::Dialogs& dialogs, const CardPorts& outside,
                   Screen screen, QObject* parent = nullptr);
    ~CardDispatcher() override;

    lexitile::Ports& ports() { return ports_; }

    template <class Handler>
    void run(Handler&& handler) {
        enterHandler();
        std::forward<Handler>(handler)();
        leaveHandler();
    }
    // A reaction that runs a handler of the core through the gate; a handler takes the whole
    // card, or only the part of it that it works on.
    template <class Part>
    requires std::is_base_of_v<Part, lexitile::Card> Reaction runs(void (*handler)(Part&)) {
        return [this, handler] { run([this, handler] { handler(card_); }); };
    }
    Reaction runs(void (*handler)(lexitile::Card&, lexitile::Ports&));
    // The same for a command that speaks in the world beside the round (Rules, a spot prize).
    // A click while another handler waits for the world (a round's start sending its letters,
    // its end sending "Time is up") is held, and runs once that handler is done, clicks in the
    // order they came: lines said in the middle would go out among the round's own, and the
    // rules' banner would move where the round's answers are cut.
    Reaction speaks(void (*handler)(lexitile::Card&, lexitile::Ports&));
    // Forgets the held clicks: the card is closing.
    void dropHeld() { held_.clear(); }
    // The session is ending (a signal): no box of the core opens from now on.
    void endSession() { dialogs_.endSession(); }

    // While the widgets catch up with the card, what they report is no event of the host's.
    template <class Update>
    void quietly(Update&& update) {
        const bool outer = !syncing_;
        syncing_ = true;
        std::forward<Update>(update)();
        if (outer)
            syncing_ = false;
    }
    bool syncing() const { return syncing_; }

    // A handler is running or waiting (in a box of the core, or letting events run).
    bool handlerRunning() const { return depth_ > 0; }
    // A box of the core is open.
    bool dialogOpen() const { return dialogs_.anyOpen(); }
    // Events handed to the core so far.
    int forwardedEvents() const { return forwarded_; }
    // MyTimer, running while a round counts down.
    QTimer* timer() const { return myTimer_; }

    // True while a handler runs: the close is then kept and carried out after it.
    bool holdClose();
    // The timer follows the card; a tick held back by a box runs once the box has closed.
    void syncTimer();

private:
    void enterHandler();
    void leaveHandler();
    void tick();
    void runHeld();

    lexitile::Card& card_;
    Screen screen_;
    TrackedDialogs dialogs_;
    QtEventPump pump_;
    lexitile::Ports ports_;
    QTimer* myTimer_;

    int depth_ = 0;
    int forwarded_ = 0;
    bool syncing_ = false;
    bool closePending_ = false;
    bool tickHeld_ = false;
    int shownTimerStarts_ = 0;
    std::vector<Reaction> held_;  // clicks that came while a handler waited, first first
};
