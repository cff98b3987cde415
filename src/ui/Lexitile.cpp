// The card window: its frame, menus, status bar, geometry and close (see Lexitile.h).
#include "ui/Lexitile.h"

#include <syslog.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <iostream>

#include "core/game/CarryOn.h"
#include "core/game/RoundStop.h"
#include "core/game/ShutDown.h"
#include "core/game/StartUp.h"
#include "core/results/KeepRound.h"
#include "core/shell/Addresses.h"
#include "core/shell/ExtrasSettings.h"
#include "core/shell/HelpAndAbout.h"
#include "core/shell/Tooltips.h"
#include "core/text/CardText.h"
#include "ui/CardFit.h"
#include "ui/CardIcon.h"
#include "ui/CardLanguageMenu.h"
#include "ui/CardLook.h"
#include "ui/CardTexts.h"
#include "ui/LThelp.h"
#include "ui/LanguageMenu.h"
#include "ui/OpenBoxes.h"
#include "ui/PlayersView.h"
#include "ui/PossibleView.h"
#include "ui/QtDialogs.h"
#include "ui/ResultsView.h"
#include "ui/RoundView.h"
#include "ui/SavedListsView.h"
#include "ui/Twips.h"
#include "ui/WindowPlaces.h"
#include "ui/WordListsView.h"

namespace {

constexpr int kStatusBarHeight = 345;
// Long enough to read a short note, short enough not to hide a status change for long.
constexpr int kStatusNoteMilliseconds = 8000;
const char* const kShutDownTitle = "Lexitile";

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

Lexitile::Lexitile(lexitile::Card& card, const CardPorts& ports)
    : card_(card),
      ownDialogs_(ports.dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dispatcher_(card, ports.dialogs ? *ports.dialogs : *ownDialogs_, ports,
                  {[this] { sync(); }, [this] { showNow(); }, [this] { close(); }}, this),
      controls_(card, dispatcher_) {
    setWindowIcon(CardIcon());
    // What the controls report while they are made is no event.
    dispatcher_.quietly([this] {
        buildWindow();
        buildPanels();
        buildStatusBar();
        buildMenus();
        controls_.collectTooltipTargets(centralWidget());
    });
    sync();
}

Lexitile::~Lexitile() {
    // The help window goes first, while the card can still hear of it.
    if (help_) {
        help_->disconnect(this);
        delete help_;
    }
    if (busyShown_)
        QGuiApplication::restoreOverrideCursor();
}

void Lexitile::describeScreen(lexitile::Card& card) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    card.screenWidthTwips = Twips::fromPixels(screen->geometry().width());
    card.screenHeightTwips = Twips::fromPixels(screen->geometry().height());
}

// --- building

void Lexitile::buildWindow() {
    setObjectName("Lexitile");
    // A fixed single border: a close box, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    setCentralWidget(client);
}

// From the top of the card down, which is its tab order; the two panels laid over the card
// last, so that they cover the rest.
void Lexitile::buildPanels() {
    QWidget* client = centralWidget();
    round_ = std::make_unique<RoundView>(card_, dispatcher_, controls_);
    round_->buildWordPanels(client);
    wordLists_ = std::make_unique<WordListsView>(card_, dispatcher_, controls_, client);
    round_->buildTimeAndScorePanels(client);
    savedLists_ = std::make_unique<SavedListsView>(card_, dispatcher_, controls_, client);
    players_ = std::make_unique<PlayersView>(card_, dispatcher_, controls_, client);
    possible_ = std::make_unique<PossibleView>(card_, dispatcher_, controls_);
    results_ = std::make_unique<ResultsView>(card_, dispatcher_, controls_, this);
}

void Lexitile::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    statusPanel_ = new QLabel(bar);
    statusPanel_->setTextFormat(Qt::PlainText);
    statusPanel_->setObjectName("Panel1");
    cardlook::useFont(statusPanel_, cardlook::kSmall);
    // The status text gives way to the richness beside it, which must show whole.
    statusPanel_->setMinimumWidth(1);
    statusPanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(statusPanel_, 1);
    possible_->addStatusField(bar, statusPanel_);
}

void Lexitile::buildMenus() {
    QMenuBar* bar = menuBar();
    // A menu bar moved to the desktop's panel would change the card's height.
    bar->setNativeMenuBar(false);
    auto menu = [](auto* parent, const char* name, const char* title) {
        QMenu* created = parent->addMenu(CardText(QString::fromUtf8(title)));
        created->setObjectName(name);
        return created;
    };
    const auto runs = [this](auto handler) { return dispatcher_.runs(handler); };

    QMenu* file = menu(bar, "FileAction", CARD_TEXT("Card", "File"));
    QMenu* wordLists = menu(file, "wlists", CARD_TEXT("Card", "Word lists"));
    savedLists_->addMenuItems(wordLists);
    wordLists_->addRestoreItem(wordLists);
    QMenu* help = menu(file, "Help", CARD_TEXT("Card", "Help"));
    controls_.item(help, "hosthelp", CARD_TEXT("Card", "Host help"),
                   runs(&lexitile::HosthelpClick));
    controls_.item(help, "about", CARD_TEXT("Card", "About"), runs(&lexitile::AboutClick));
    results_->addFileItems(file);
    controls_.checkItem(file, "ontop", CARD_TEXT("Card", "Stay on Top"), &card_.ontop,
                        runs(&lexitile::OntopClick));
    controls_.item(file, "ExitProgram", CARD_TEXT("Card", "Exit"),
                   runs(&lexitile::ExitProgramClick));

    QMenu* options = menu(bar, "otheropts", CARD_TEXT("Card", "Options"));
    QMenu* show = menu(options, "showsumpin", CARD_TEXT("Card", "Show"));
    round_->addShowItems(show);
    players_->addShowItems(show);
    possible_->addShowItems(show);
    results_->addShowItems(show);
    QMenu* spell = menu(options, "TestStuff", CARD_TEXT("Card", "Spell"));
    wordLists_->addSpellItems(spell);
    possible_->addRateItem(spell);
    players_->addAvatarItems(menu(options, "Avies", CARD_TEXT("Card", "Avies")));
    possible_->addRandomItems(options);
    QMenu* tooltips = menu(options, "ttips", CARD_TEXT("Card", "Tooltips"));
    controls_.checkItem(
        tooltips, "showtt",
        CARD_TEXT("Card", "Enabled (show text boxes explaining each function on the card)"),
        &card_.showtt, runs(&lexitile::ShowttClick));
    controls_.checkItem(
        tooltips, "hidett",
        CARD_TEXT("Card", "Disabled (hide text boxes explaining each function on the card)"),
        &card_.hidett, runs(&lexitile::HidettClick));
    QMenu* size = menu(options, "cardsize", CARD_TEXT("Card", "Card size"));
    controls_.checkItem(size, "sizeclassic", CARD_TEXT("Card", "Classic"), &card_.sizeClassic,
                        runs(&lexitile::CardSizeClassicClick));
    controls_.checkItem(size, "sizelarge", CARD_TEXT("Card", "Large"), &card_.sizeLarge,
                        runs(&lexitile::CardSizeLargeClick));
    controls_.checkItem(size, "sizelarger", CARD_TEXT("Card", "Larger"), &card_.sizeLarger,
                        runs(&lexitile::CardSizeLargerClick));
    languages_ = new LanguageMenu(card_, dispatcher_, controls_, this);
    languages_->addItems(options);
    (new CardLanguageMenu(card_, dispatcher_, this))->addItems(options);
    results_->addOptionItems(options);
    controls_.item(options, "addresses", CARD_TEXT("Card", "Home page and address..."),
                   runs(&lexitile::AddressesClick));
}

// --- load and close

void Lexitile::load() {
    run([this] { lexitile::StartUp(card_, ports()); });
    languages_->readAtStart();
    loaded_ = true;
    sync();
    // Over the card, now that it shows.
    run([this] { lexitile::ReportResultsProblems(ports()); });
    run([this] { lexitile::OfferToCarryOn(card_, ports()); });
}

void Lexitile::requestClose(CloseCause cause) {
    if (cause == CloseCause::Signal) {
        closeCause_ = cause;
        // Nobody may be there to answer: the boxes open now take their safe answers, and no
        // other opens, so the handler waiting on them finishes and the close follows it.
        dispatcher_.endSession();
        DismissOpenBoxes();
        // Inside the host's own close (its question was open) Qt takes no second close: the
        // gate carries it out once that handler is done.
        if (dispatcher_.holdClose())
            return;
    }
    close();
}

void Lexitile::closeEvent(QCloseEvent* event) {
    // The handler that runs (or waits) finishes first; the close follows it.
    if (dispatcher_.holdClose()) {
        event->ignore();
        return;
    }
    // The host is asked before a running round is lost; a session that is ending is not.
    if (!shutDown_ && closeCause_ == CloseCause::Host) {
        bool mayClose = true;
        run([&] { mayClose = lexitile::MayCloseCard(card_, ports()); });
        if (!mayClose) {
            event->ignore();
            return;
        }
    }
    if (!shutDown_) {
        shutDown_ = true;
        std::vector<std::string> failures;
        run([&] { failures = lexitile::ShutDown(card_, ports()); });
        // A click held while the stopped round was told has nobody to speak to now.
        dispatcher_.dropHeld();
        savedAll_ = failures.empty();
        reportShutDownFailures(failures);
    }
    event->accept();
    emit closed();
}

void Lexitile::reportShutDownFailures(const std::vector<std::string>& failures) const {
    if (failures.empty())
        return;
    if (closeCause_ == CloseCause::Signal) {
        // Nobody may be there to answer a box: the session is ending.
        for (const std::string& failure : failures) {
            std::cerr << "lexitile: " << failure << '\n';
            syslog(LOG_ERR, "%s", failure.c_str());
        }
        return;
    }
    // One box for all: the application may be quitting once the first box closes.
    QStringList lines;
    for (const std::string& failure : failures)
        lines << QtDialogs::displayText(failure);
    QMessageBox::warning(nullptr, CardText(kShutDownTitle), lines.join(QStringLiteral("\n\n")));
}

// --- showing the card

void Lexitile::showNow() {
    sync();
    repaint();
}

void Lexitile::sync() {
    dispatcher_.quietly([this] {
        syncCardSize();
        syncWindow();
        controls_.sync();
        syncPointerAndVisibility();
        syncHelp();
        wordLists_->sync();
        possible_->sync();
        results_->sync();
        if (languages_)
            languages_->sync();
        dispatcher_.syncTimer();
    });
    if (afterSync_)
        afterSync_();
}

LThelp* Lexitile::helpWindow() const {
    return help_;
}

void Lexitile::syncHelp() {
    if (card_.helpLoaded && !help_) {
        help_ = new LThelp(this);
        connect(help_, &QObject::destroyed, this, [this] {
            // Only a QWidget is left of it by now: forget it before anything looks at it.
            help_ = nullptr;
            if (card_.helpLoaded)
                run([this] { lexitile::HelpClosed(card_); });
        });
    }
    if (!card_.helpLoaded && help_) {
        help_->close();
        return;
    }
    if (help_ && shownHelpRequests_ != card_.helpShowRequests) {
        shownHelpRequests_ = card_.helpShowRequests;
        if (!help_->isVisible())
            WindowPlaces::place(help_, this, qs(card_.settingsDir));
        help_->show();
        help_->raise();
        help_->activateWindow();
    }
}

void Lexitile::syncWindow() {
    if (windowTitle() != CardText(card_.caption))
        setWindowTitle(CardText(card_.caption));
    applyStayOnTop();
    if (shownGeometry_ != card_.geometryRevision)
        applyGeometry();
    if (shownStatusNotes_ != card_.statusNotes) {
        shownStatusNotes_ = card_.statusNotes;
        statusBar()->showMessage(CardText(card_.statusNote), kStatusNoteMilliseconds);
    }
}

void Lexitile::syncPointerAndVisibility() {
    if (busyShown_ != card_.busyPointer) {
        busyShown_ = card_.busyPointer;
        if (busyShown_) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    if (!card_.visible) {
        if (isVisible())
            hide();
    } else if (loaded_ && !shutDown_ && !isVisible()) {
        show();
    }
}

// --- geometry

// The card is drawn at the size the host chose, its boxes widened by what its captions need in
// the fonts actually used, and the whole made smaller again where the screen is too small.
void Lexitile::syncCardSize() {
    if (shownSize_ == card_.cardSize)
        return;
    shownSize_ = card_.cardSize;
    // Larger fonts need relatively less room than the classic ones: a size is that many times
    // the classic card, never less, so the classic card's fit is measured once first.
    if (classicFit_ <= 0) {
        cardlook::setScale(this, {1.0, 1.0});
        cardlook::relayout(this);
        classicFit_ = FitFactor(MeasureCaptions(this));
    }
    const double size = lexitile::CardSizeFactor(card_.cardSize);
    cardlook::setScale(this, {size, size});
    cardlook::relayout(this);
    const double fit = std::max(FitFactor(MeasureCaptions(this)), classicFit_);
    double layout = size * fit;
    double font = size;
    const QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const double tall = Twips::toPixelsExact(card_.height) * layout;
        const double room = screen->availableGeometry().height();
        if (tall > room && tall > 0) {
            layout *= room / tall;
            font *= room / tall;
        }
    }
    cardlook::setScale(this, {layout, font});
    cardlook::relayout(this);
    statusBar()->setFixedHeight(cardlook::pixels(this, kStatusBarHeight));
    applyGeometry();
    WindowPlaces::makeRoom(this);
}

void Lexitile::applyGeometry() {
    shownGeometry_ = card_.geometryRevision;
    // The card's size is the window's outer size, frame included. Its place is where the host
    // put it, whatever its size.
    setFixedSize(QSize(cardlook::pixels(this, card_.width), cardlook::pixels(this, card_.height))
                     .shrunkBy(frame_));
    move(Twips::toPixels(card_.left), Twips::toPixels(card_.top));
}

// Changing the window's flags hides it; it comes back where it was.
void Lexitile::applyStayOnTop() {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == card_.ontop)
        return;
    const bool wasVisible = isVisible();
    const QPoint at = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, card_.ontop);
    if (wasVisible) {
        move(at);
        show();
    }
}

void Lexitile::updateFrameMargins() {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame == frame_)
        return;
    frame_ = frame;
    applyGeometry();
}

void Lexitile::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    updateFrameMargins();
}

// The host moved the card: shut-down saves where it is now.
void Lexitile::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!isVisible())
        return;
    updateFrameMargins();
    const QPoint at = frameGeometry().topLeft();
    if (at != QPoint(Twips::toPixels(card_.left), Twips::toPixels(card_.top))) {
        card_.left = Twips::fromPixels(at.x());
        card_.top = Twips::fromPixels(at.y());
    }
}
