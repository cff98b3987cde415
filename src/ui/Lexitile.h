#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"
#include "ui/QtEventPump.h"
#include "ui/TrackedDialogs.h"

class CardLabel;
class LThelp;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QTimer;
class QtDialogs;
class WorkingListModel;

// The card window. It builds the panels and menus, hands every event to the core and shows
// the card model; no rule of the game lives here.
class Lexitile : public QMainWindow {
    Q_OBJECT
public:
    enum class CloseCause { Host, Signal };

    // Without dialogs the card shows the core's boxes as Qt message boxes.
    Lexitile(lexitile::Card& card, lexitile::Clock& clock, lexitile::Random& random,
             lexitile::Dialogs* dialogs = nullptr);
    ~Lexitile() override;

    // Fills the card's screen size (the primary screen's full geometry, in twips).
    static void describeScreen(lexitile::Card& card);

    lexitile::Card& card() { return card_; }
    lexitile::Ports& ports() { return ports_; }

    // Runs the card's load handler, then shows the card.
    void load();
    // Brings the widgets up to the card model. Runs no handler.
    void sync();
    // Closes the card (shut-down runs once) as soon as no handler is running.
    void requestClose(CloseCause cause);
    // False once shut-down could not save a file: the program must not end as a success.
    bool savedAll() const { return savedAll_; }

    // Every event reaches the core through here: one handler at a time as far as the card is
    // concerned, the widgets caught up afterwards, a close that came meanwhile carried out.
    template <class Handler>
    void run(Handler&& handler) {
        enterHandler();
        std::forward<Handler>(handler)();
        leaveHandler();
    }

    // A handler is running or waiting (in a box of the core, or letting events run).
    bool handlerRunning() const { return depth_ > 0; }
    // MyTimer, running while a round counts down.
    QTimer* roundTimer() const { return myTimer_; }
    // The help window, while it is open.
    LThelp* helpWindow() const;
    // A box of the core is open.
    bool dialogOpen() const { return dialogs_.anyOpen(); }
    // Events handed to the core so far; what the program changes in a view adds nothing.
    int forwardedEvents() const { return forwarded_; }

signals:
    // The card has closed and its files are saved: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Overlay {
        QWidget* panel;
        const lexitile::PanelGeometry* geometry;
        int designWidth;
        int designHeight;
    };

    void buildWindow();
    void buildPanels();
    void buildLetterPanel(QWidget* client);
    void buildWordPanel(QWidget* client);
    void buildListPanel(QWidget* client);
    void buildTimePanel(QWidget* client);
    void buildScorePanel(QWidget* client);
    void buildOverlays();
    void buildStatusBar();
    void buildMenus();
    void collectTooltipTargets();
    void wireMenus();
    void wireControls();
    // Each subsystem's controls are wired in a file of its own (LexitileRound.cpp, ...).
    void wireRound();
    void wirePlayers();
    void wireWordLists();

    CardLabel* modelLabel(QWidget* parent, const char* name, const lexitile::LabelState* state);
    QPushButton* modelButton(QWidget* parent, const char* name, const lexitile::ButtonState* state);
    QLineEdit* modelText(QWidget* parent, const char* name, const std::string* text);
    QListView* modelList(QWidget* parent, const char* name, const lexitile::WorkingList* list);
    QAction* checkItem(QMenu* menu, const char* name, const char* caption, const bool* checked);
    void onTriggered(const char* item, void (*handler)(lexitile::Card&));
    void onTriggered(const char* item, void (*handler)(lexitile::Card&, lexitile::Ports&));
    void onUserText(QLineEdit* box, std::string* text);
    using ListHandler = void (*)(lexitile::Card&, lexitile::Ports&);
    void onListClick(QListView* view, lexitile::WorkingList* list, ListHandler handler = nullptr);
    void onClick(const char* button, ListHandler handler);
    void timeLimitChosen(const QString& text);

    void enterHandler();
    void leaveHandler();
    void showNow();
    void syncWindow();
    void syncControls();
    void syncTimeLimit();
    void syncTooltips();
    void syncOverlays();
    void syncPointerAndVisibility();
    void syncHelp();
    void syncRound();
    void tick();
    void applyGeometry();
    void applyStayOnTop();
    void updateFrameMargins();
    void reportShutDownFailures(const std::vector<std::string>& failures) const;

    lexitile::Card& card_;
    std::unique_ptr<QtDialogs> ownDialogs_;
    TrackedDialogs dialogs_;
    QtEventPump pump_;
    lexitile::Ports ports_;

    // What sync() copies, control by control.
    std::vector<std::pair<CardLabel*, const lexitile::LabelState*>> labels_;
    std::vector<std::pair<QPushButton*, const lexitile::ButtonState*>> buttons_;
    std::vector<std::pair<QLineEdit*, const std::string*>> texts_;
    std::vector<WorkingListModel*> lists_;
    std::vector<std::pair<QAction*, const bool*>> checks_;
    std::vector<std::pair<std::string, QWidget*>> tooltipTargets_;
    std::vector<Overlay> overlays_;
    QComboBox* timeLimit_ = nullptr;
    std::vector<std::string> shownChoices_;
    QLabel* statusPanel_ = nullptr;
    QPointer<LThelp> help_;
    QTimer* myTimer_ = nullptr;  // MyTimer
    int shownTimerStarts_ = 0;
    int shownFocusRequests_ = 0;
    bool tickHeld_ = false;
    int shownHelpRequests_ = 0;

    int depth_ = 0;
    int forwarded_ = 0;
    bool syncing_ = false;
    bool loaded_ = false;
    bool closePending_ = false;
    bool shutDown_ = false;
    bool savedAll_ = true;
    CloseCause closeCause_ = CloseCause::Host;
    bool busyShown_ = false;
    std::optional<std::uint64_t> shownGeometry_;
    std::optional<std::uint64_t> shownTooltips_;
    QMargins frame_;
};
