#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"
#include "ui/CardControls.h"
#include "ui/CardDispatcher.h"
#include "ui/CardPorts.h"

class LThelp;
class PlayersView;
class PossibleView;
class QLabel;
class QMenu;
class QTimer;
class QtDialogs;
class ResultsView;
class LanguageMenu;
class RoundView;
class SavedListsView;
class WordListsView;

// The card window: its frame, menus, status bar, geometry and close. The card's panels belong
// to one part per subsystem; every event reaches the core through the dispatcher; no rule of
// the game lives here.
class Lexitile : public QMainWindow {
    Q_OBJECT
public:
    enum class CloseCause { Host, Signal };

    // The ports are the card's for the whole run: the window is made with them, and they are
    // never changed afterwards.
    Lexitile(lexitile::Card& card, const CardPorts& ports);
    ~Lexitile() override;

    // Fills the card's screen size (the primary screen's full geometry, in twips).
    static void describeScreen(lexitile::Card& card);

    lexitile::Card& card() { return card_; }

    // Runs the card's load handler, shows the card, then tells what was wrong with the results
    // file when it was opened.
    void load();
    // Brings the widgets up to the card model. Runs no handler.
    void sync();
    // Called at the end of every sync (after each handler, each tick and each repaint a
    // handler asks for), for a view beside the window that follows the card (the live page).
    void afterSync(std::function<void()> observer) { afterSync_ = std::move(observer); }
    // The ports the handlers get, for such a view's own reading between handlers.
    lexitile::Ports& ports() { return dispatcher_.ports(); }
    // Closes the card (shut-down runs once) as soon as no handler is running.
    void requestClose(CloseCause cause);
    // False once shut-down could not save a file: the program must not end as a success.
    bool savedAll() const { return savedAll_; }

    // Every event reaches the core through here: one handler at a time as far as the card is
    // concerned, the widgets caught up afterwards, a close that came meanwhile carried out.
    template <class Handler>
    void run(Handler&& handler) {
        dispatcher_.run(std::forward<Handler>(handler));
    }

    // A handler is running or waiting (in a box of the core, or letting events run).
    bool handlerRunning() const { return dispatcher_.handlerRunning(); }
    // MyTimer, running while a round counts down.
    QTimer* roundTimer() const { return dispatcher_.timer(); }
    // The help window, while it is open.
    LThelp* helpWindow() const;
    // The results window and the menu items around it.
    ResultsView* results() const { return results_.get(); }
    // A box of the core is open.
    bool dialogOpen() const { return dispatcher_.dialogOpen(); }
    // Events handed to the core so far; what the program changes in a view adds nothing.
    int forwardedEvents() const { return dispatcher_.forwardedEvents(); }

signals:
    // The card has closed and its files are saved: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void buildPanels();
    void buildStatusBar();
    void buildMenus();

    void showNow();
    void syncWindow();
    void syncPointerAndVisibility();
    void syncHelp();
    void syncCardSize();
    void applyGeometry();
    void applyStayOnTop();
    void updateFrameMargins();
    void reportShutDownFailures(const std::vector<std::string>& failures) const;

    lexitile::Card& card_;
    std::unique_ptr<QtDialogs> ownDialogs_;
    CardDispatcher dispatcher_;
    CardControls controls_;
    std::unique_ptr<RoundView> round_;
    std::unique_ptr<WordListsView> wordLists_;
    std::unique_ptr<SavedListsView> savedLists_;
    std::unique_ptr<PlayersView> players_;
    std::unique_ptr<PossibleView> possible_;
    std::unique_ptr<ResultsView> results_;
    LanguageMenu* languages_ = nullptr;  // a child of the card

    QLabel* statusPanel_ = nullptr;
    QPointer<LThelp> help_;
    int shownHelpRequests_ = 0;
    int shownStatusNotes_ = 0;
    bool loaded_ = false;
    bool shutDown_ = false;
    bool savedAll_ = true;
    CloseCause closeCause_ = CloseCause::Host;
    bool busyShown_ = false;
    std::optional<std::uint64_t> shownGeometry_;
    std::optional<lexitile::CardSize> shownSize_;
    double classicFit_ = 0;  // the classic card's fit factor, measured once
    QMargins frame_;
    std::function<void()> afterSync_;
};
