/*
 * Qt Test cases that load the Lexitile card through LoadedCard and check that its window,
 * controls, menus, tooltips, help window and accessibility match the card model in lexitile::Card,
 * and that the host's input reaches that model. Each case builds its own LoadedCard, changes
 * fields of loaded.card, calls window->sync() or triggers a menu action by object name, and then
 * compares widget state, the boxes recorded in loaded.dialogs, forwardedEvents() or
 * settingsSaved(). Cases that need real Qt dialogs construct LoadedCard with Boxes::Qt. They act
 * on the box from a timer armed before the blocking call, because the dialog's exec() holds the
 * caller until the box closes. HeldEngines replaces the language engines so that a test can hold
 * language loading on its thread and release it at a chosen moment. The test class registers
 * itself through registerUiTest while the program's static objects are initialised.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LoadedCard.h"
#include "core/rounds/WordChoice.h"
#include "core/shell/HelpAndAbout.h"
#include "core/shell/LanguageEngines.h"
#include "core/text/LetterCase.h"
#include "core/wordlists/PlayableWords.h"
#include "engines/PracticeWorld.h"
#include "support/FakePorts.h"
#include "ui/CardLook.h"
#include "ui/LThelp.h"
#include "ui/LanguageMenu.h"
#include "ui/Lexitile.h"
#include "ui/QtEventPump.h"
#include "ui/SignalCloser.h"
#include "ui/Twips.h"

// Takes a factory that makes a fresh test object. Its int result is kept in kRegistered only so
// that the call runs during static initialisation.
int registerUiTest(QObject* (*make)());

namespace {

// Turns a menu's actions into "objectName|text|kind" strings so a whole menu can be compared in
// one QCOMPARE. A submenu is reported by the QMenu's own objectName and title with kind "menu".
// Other actions get "check" or "item" depending on isCheckable. A separator action has no name or
// text, so it would show up as "||item".
QStringList menuEntries(const QList<QAction*>& actions) {
    QStringList entries;
    for (const QAction* action : actions) {
        // menuInAction returns the submenu only for an action that opens one; plain and checkable
        // items take the else branch.
        if (const QMenu* sub = QMenu::menuInAction(action)) {
            entries << sub->objectName() + "|" + sub->title() + "|menu";
        } else {
            entries << action->objectName() + "|" + action->text() + "|" +
                           (action->isCheckable() ? "check" : "item");
        }
    }
    return entries;
}

// Acts on the next message box as soon as it is open (a box's exec() does not return before).
void whenBoxOpens(const std::function<void(QMessageBox*)>& act) {
    // Polls every 10 ms and re-arms itself until the active modal widget is a QMessageBox. The
    // caller must therefore arm it before the call that opens the box. act is captured by copy so
    // it outlives the caller's frame.
    QTimer::singleShot(10, [act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            act(box);
        } else {
            whenBoxOpens(act);
        }
    });
}

// Returns the text the accessibility layer reads out for a widget, or an empty string when the
// widget has no accessible interface or that interface has no text part.
QString accessibleText(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    // Reads from offset 0 to characterCount, which is the whole text.
    return text ? text->text(0, text->characterCount()) : QString();
}

}  // namespace

// Each slot is one Qt Test case. A slot with a _data twin runs once per row that the twin adds,
// and fetches the row's columns with QFETCH.
class LexitileTest : public QObject {
    Q_OBJECT
private slots:
    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();
    void controlsLookAsDrawn_data();
    void controlsLookAsDrawn();
    void tabGoesDownTheCard();
    void windowIsTheCardsSizeAndPlace();
    void menusHoldTheirItemsInOrder_data();
    void menusHoldTheirItemsInOrder();
    void stayOnTopFollowsTheMenu();
    void languagesTheCardCannotPlayAreGreyed();
    void aLanguageChosenFirstHasItsListMadeBesideTheCard();
    void aLanguageIsLoadedBesideTheCardAndWaitsForTheRoundsEnd();
    void tooltipsFollowTheMenu_data();
    void tooltipsFollowTheMenu();
    void timeLimitReachesTheCore();
    void typedTextLivesInTheCard();
    void exitIsRefusedDuringARound();
    void closeBoxAsksBeforeEndingARound();
    void closeBoxWaitsForTheRunningHandler();
    void questionBoxDefaultsToNo_data();
    void questionBoxDefaultsToNo();
    void aSignalAnswersTheOpenBoxAndTheCardCloses_data();
    void aSignalAnswersTheOpenBoxAndTheCardCloses();
    void syncShowsTheModel();
    void eventPumpLetsEventsRun();
    void programSelectionRunsNoHandler();
    void wordChoiceReachesTheCore();
    void aListChoiceReachesTheCoreOnce_data();
    void aListChoiceReachesTheCoreOnce();
    void accessibleNames_data();
    void accessibleNames();
    void labelsStayReadableAndLettersReadRowByRow();
    void theMiddleTileIsFramedRedOnEverySide();
    void hostHelpOpensOneWindowThatFollowsItsSize();
    void helpWindowClosesWithTheCard();
};

// Rows give each control's rectangle in twips and, for panels, the background colour they fill.
// The button row uses the default palette's Button colour, so that panel follows the platform
// theme rather than a fixed value.
void LexitileTest::controlsSitAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // An invalid QColor (the default-constructed one used by the later rows) makes the test skip
    // the background checks.
    QTest::addColumn<QColor>("back");  // invalid: not a panel
    const QColor button = QPalette().color(QPalette::Button);
    QTest::newRow("Picture1") << "Picture1" << QRect(0, 0, 1155, 1755) << QColor(255, 255, 192);
    QTest::newRow("Picture2") << "Picture2" << QRect(1200, 0, 1815, 1755) << QColor(255, 255, 192);
    QTest::newRow("Picture3") << "Picture3" << QRect(0, 1800, 3015, 1515) << QColor(192, 255, 192);
    QTest::newRow("Picture4") << "Picture4" << QRect(0, 3300, 3015, 375) << button;
    QTest::newRow("Picture5") << "Picture5" << QRect(0, 3660, 3015, 1395) << QColor(192, 255, 255);
    QTest::newRow("Label1_1") << "Label1_1" << QRect(0, 0, 1095, 495) << QColor();
    QTest::newRow("letter1") << "letter1" << QRect(0, 540, 375, 375) << QColor();
    QTest::newRow("letter5") << "letter5" << QRect(360, 900, 375, 375) << QColor();
    QTest::newRow("letter9") << "letter9" << QRect(720, 1260, 375, 375) << QColor();
    QTest::newRow("ThisWord") << "ThisWord" << QRect(0, 540, 1755, 375) << QColor();
    QTest::newRow("ShowWord") << "ShowWord" << QRect(30, 1230, 1680, 435) << QColor();
    QTest::newRow("WordList") << "WordList" << QRect(0, 0, 1395, 1425) << QColor();
    QTest::newRow("AddWord") << "AddWord" << QRect(1500, 660, 1335, 275) << QColor();
    QTest::newRow("WordCount") << "WordCount" << QRect(1500, 1260, 1335, 195) << QColor();
    QTest::newRow("TimeLimit") << "TimeLimit" << QRect(1680, 0, 420, 315) << QColor();
    QTest::newRow("Countdown") << "Countdown" << QRect(2160, 30, 700, 255) << QColor();
    QTest::newRow("TotalScore") << "TotalScore" << QRect(1500, 240, 1500, 840) << QColor();
    QTest::newRow("ShowTotalScore") << "ShowTotalScore" << QRect(1680, 1080, 1000, 255) << QColor();
    QTest::newRow("filePict") << "filePict" << QRect(0, 0, 3015, 4875) << QColor();
    QTest::newRow("Command1") << "Command1" << QRect(600, 3840, 1515, 315) << QColor();
}

void LexitileTest::controlsSitAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QColor, back);
    const LoadedCard loaded;
    const QWidget* control = loaded.find(name);
    QVERIFY(control);
    // At 96 dots per inch (offscreen) a pixel is 15 twips, times the card's scale; edges are
    // scaled, so that neighbours still touch.
    const double scale = Twips::dpi() / 1440.0 * cardlook::scaleOf(control).layout;
    // Both edges are rounded and the size is their difference. For example, at layout scale 1 and
    // 96 dpi, Picture2's left edge of 1200 twips becomes 80 pixels and its right edge of 3015
    // twips becomes 201, so its width is 121.
    const QRect pixels(qRound(twips.x() * scale), qRound(twips.y() * scale),
                       qRound((twips.x() + twips.width()) * scale) - qRound(twips.x() * scale),
                       qRound((twips.y() + twips.height()) * scale) - qRound(twips.y() * scale));
    QCOMPARE(control->geometry(), pixels);
    // Only panel rows carry a colour. For those, the widget must paint its own background, and it
    // must be painted in that colour.
    if (back.isValid()) {
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->palette().color(QPalette::Window), back);
    }
}

// Rows give each control's font size in points, its boldness and, where checked, its text colour.
// Letter 5 is the dark red that theMiddleTileIsFramedRedOnEverySide also expects around that tile.
void LexitileTest::controlsLookAsDrawn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("ink");  // invalid: not checked
    QTest::newRow("letter1") << "letter1" << 13.5 << true << QColor(Qt::black);
    QTest::newRow("letter5") << "letter5" << 13.5 << true << QColor(192, 0, 0);
    QTest::newRow("ThisWord") << "ThisWord" << 9.75 << true << QColor(0, 0, 255);
    QTest::newRow("Label1_1") << "Label1_1" << 9.75 << true << QColor();
    QTest::newRow("RoundLabel") << "RoundLabel" << 9.75 << true << QColor();
    QTest::newRow("ShowWord") << "ShowWord" << 8.25 << true << QColor();
    QTest::newRow("WordList") << "WordList" << 8.25 << true << QColor();
    QTest::newRow("REjumble") << "REjumble" << 8.25 << false << QColor();
    QTest::newRow("MinsAllowed") << "MinsAllowed" << 9.75 << false << QColor();
    QTest::newRow("Countdown") << "Countdown" << 9.75 << false << QColor();
}

void LexitileTest::controlsLookAsDrawn() {
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, ink);
    const LoadedCard loaded;
    const QWidget* control = loaded.find(name);
    QVERIFY(control);
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().bold(), bold);
    if (ink.isValid()) {
        // A line edit draws its text in QPalette::Text, while labels and buttons use WindowText,
        // so the role compared depends on the control's type.
        const bool textBox = qobject_cast<const QLineEdit*>(control) != nullptr;
        QCOMPARE(control->palette().color(textBox ? QPalette::Text : QPalette::WindowText), ink);
    }
}

// The controls the Tab key reaches, in its order: from the top of the card down, then the two
// panels laid over it.
void LexitileTest::tabGoesDownTheCard() {
    // The walk starts just past the central widget and stops when the focus chain comes back round
    // to it.
    const LoadedCard loaded;
    QWidget* client = loaded.window->centralWidget();
    QStringList order;
    for (QWidget* at = client->nextInFocusChain(); at != client; at = at->nextInFocusChain()) {
        // Keeps only the card's own named descendants that accept Tab focus. Widgets that Qt
        // creates internally, whose names start with "qt_", are left out.
        if (client->isAncestorOf(at) && (at->focusPolicy() & Qt::TabFocus) &&
            !at->objectName().isEmpty() && !at->objectName().startsWith("qt_"))
            order << at->objectName();
    }
    QCOMPARE(order,
             (QStringList{"ThisWord",       "REjumble",       "SPCHECK",      "ShowWord",
                          "WordList",       "RandomWord",     "DeleteWord",   "AddWord",
                          "WordToAdd",      "TimeLimit",      "RoundScore",   "TotalScore",
                          "ShowRoundScore", "ShowTotalScore", "filelist",     "fname",
                          "fileext",        "savewords",      "exitfilesave", "MasterAvyList",
                          "Banned",         "Command1"}));
}

// Checks the window's name, title and fixed frame size. The sizes 3120 and 6000 twips pass through
// cardlook::pixels so that the card's scale is included. The test then checks both directions of
// placement: the core moving the window, and the host moving it back into the core.
void LexitileTest::windowIsTheCardsSizeAndPlace() {
    LoadedCard loaded;
    Lexitile& window = *loaded.window;
    QCOMPARE(window.objectName(), QString("Lexitile"));
    QCOMPARE(window.windowTitle(), QString("Corvane Lexitile Version 1.0"));
    QVERIFY(window.isVisible());
    // Its twips at the card's scale, which widens the classic card until its captions fit.
    QCOMPARE(window.frameGeometry().size(),
             QSize(cardlook::pixels(&window, 3120), cardlook::pixels(&window, 6000)));
    QVERIFY(cardlook::scaleOf(&window).layout >= 1.0);
    // Equal minimum and maximum sizes keep the host from resizing the card. Without minimise and
    // maximise buttons, the frame offers no other way to change its size.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // One inch is 1440 twips, so converting it must give the screen's dots per inch.
    QCOMPARE(Twips::toPixels(1440), qRound(Twips::dpi()));

    // The core places the card...
    loaded.card.left = 1500;
    loaded.card.top = 750;
    // geometryRevision is bumped along with left and top. The test relies on the following sync to
    // move the frame to the new corner.
    ++loaded.card.geometryRevision;
    window.sync();
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(Twips::toPixels(1500), Twips::toPixels(750)));

    // ...and the host's move is kept for shut-down.
    window.move(Twips::toPixels(3000), Twips::toPixels(1500));
    // The move reaches the card through the event loop, hence QTRY. The expected value is the
    // pixel round trip rather than 3000, because pixels cannot hold every twip value.
    QTRY_COMPARE(loaded.card.left, Twips::fromPixels(Twips::toPixels(3000)));
    QCOMPARE(loaded.card.top, Twips::fromPixels(Twips::toPixels(1500)));
}

void LexitileTest::menusHoldTheirItemsInOrder_data() {
    QTest::addColumn<QString>("menu");  // empty: the menu bar
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("menu bar") << QString()
                              << QStringList{"FileAction|File|menu", "otheropts|Options|menu"};
    QTest::newRow("File") << "FileAction"
                          << QStringList{
                                 "wlists|Word lists|menu",  "Help|Help|menu",
                                 "results|Results...|item", "resultspage|Save results page...|item",
                                 "ontop|Stay on Top|check", "ExitProgram|Exit|item"};
    QTest::newRow("Word lists") << "wlists"
                                << QStringList{"savelist|Save Current Word List|item",
                                               "openlist|Open Saved Word List|item",
                                               "deletewords|Delete Saved Word List(s)|item",
                                               "restoredefault|Restore Default Word List|item"};
    QTest::newRow("Help") << "Help" << QStringList{"hosthelp|Host help|item", "about|About|item"};
    QTest::newRow("Options") << "otheropts"
                             << QStringList{"showsumpin|Show|menu",
                                            "TestStuff|Spell|menu",
                                            "Avies|Avies|menu",
                                            "randomkind|Random Word|menu",
                                            "ttips|Tooltips|menu",
                                            "cardsize|Card size|menu",
                                            "language|Language|menu",
                                            "cardlanguage|Card language (from the next start)|menu",
                                            "newseason|New season...|item",
                                            "addresses|Home page and address...|item"};
    QTest::newRow("Show") << "showsumpin"
                          << QStringList{"showrules|Rules|item",
                                         "showrej|Rejected words|item",
                                         "showgood|Accepted words|item",
                                         "spotprize|Spot Prize Result|item",
                                         "cvpage|Corvane Page|item",
                                         "showpossible|What was possible|item",
                                         "saypossible|Say what was possible after the scores|check",
                                         "seasonleaders|Season leaders|item"};
    QTest::newRow("Card language") << "cardlanguage"
                                   << QStringList{"cardlanguage_desktop|As the desktop|check",
                                                  "cardlanguage_en|English|check",
                                                  "cardlanguage_de|Deutsch|check",
                                                  "cardlanguage_es|Español|check",
                                                  "cardlanguage_fr|Français|check",
                                                  "cardlanguage_it|Italiano|check",
                                                  "cardlanguage_nl|Nederlands|check",
                                                  "cardlanguage_pl|Polski|check",
                                                  "cardlanguage_pt|Português|check",
                                                  "cardlanguage_sv|Svenska|check"};
    QTest::newRow("Random Word") << "randomkind"
                                 << QStringList{"randomany|Any word|check",
                                                "randomrich|At least 30 possible words|check",
                                                "randomlean|At most 15 possible words|check"};
    QTest::newRow("Spell")
        << "TestStuff"
        << QStringList{"testsc|Test Spell Checker|item", "amer|Say 'Using American'|item",
                       "brit|Say 'Using British'|item",
                       "SpCkList|Spell check current list and remove rejected words|item",
                       "ratelist|Rate the word list|item"};
    QTest::newRow("Avies") << "Avies"
                           << QStringList{"ban|Ban Player [ingnore]|item",
                                          "unban|Un-Ban Player|item",
                                          "showbanned|Show Banned Avatars|item",
                                          "ClearBanned|Clear Banned List|item",
                                          "showplayers|Show All Players|item"};
    QTest::newRow("Tooltips")
        << "ttips"
        << QStringList{
               "showtt|Enabled (show text boxes explaining each function on the card)|check",
               "hidett|Disabled (hide text boxes explaining each function on the card)|check"};
    QTest::newRow("Card size") << "cardsize"
                               << QStringList{"sizeclassic|Classic|check", "sizelarge|Large|check",
                                              "sizelarger|Larger|check"};
    QTest::newRow("Language")
        << "language"
        << QStringList{"language_en_US|English (US)|check", "language_en_GB|English (GB)|check",
                       "language_de|Deutsch|check",         "language_fr|Fran\u00E7ais|check",
                       "language_es|Espa\u00F1ol|check",    "language_it|Italiano|check",
                       "language_nl|Nederlands|check",      "language_pt|Portugu\u00EAs|check",
                       "language_sv|Svenska|check",         "language_pl|Polski|check"};
}

void LexitileTest::menusHoldTheirItemsInOrder() {
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    const LoadedCard loaded;
    // An empty name means the menu bar itself, which has no object name to look up.
    if (menu.isEmpty()) {
        QCOMPARE(menuEntries(loaded.window->menuBar()->actions()), entries);
    } else {
        const QMenu* found = loaded.find<QMenu>(menu);
        QVERIFY(found);
        QCOMPARE(menuEntries(found->actions()), entries);
    }
}

// A language counts as installed according to its dictionary. The same language copied from "de"
// becomes not installed once its dictionary is swapped for one that does not exist.
void LexitileTest::languagesTheCardCannotPlayAreGreyed() {
    const LoadedCard loaded;
    QVERIFY(loaded.find<QAction>("language_de")->isEnabled());
    QVERIFY(loaded.find<QAction>("language_en_US")->isChecked());
    // Polish letters go through the chat in UTF-8.
    QVERIFY(loaded.find<QAction>("language_pl")->isEnabled());
    lexitile::Language missing = lexitile::LanguageOf("de");
    missing.dictionary = "xx_XX";
    QVERIFY(!LanguageMenu::Installed(missing));
    QVERIFY(LanguageMenu::Installed(lexitile::LanguageOf("de")));
}

// Choosing Spanish builds its word list in the working folder. The card only switches once that
// list is there, hence the two-minute QTRY timeout.
void LexitileTest::aLanguageChosenFirstHasItsListMadeBesideTheCard() {
    LoadedCard loaded;
    loaded.trigger("language_es");
    // Made on a thread of its own; the card is Spanish once it is there.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.card.language == &lexitile::LanguageOf("es"), 120000);
    QVERIFY(loaded.find<QAction>("language_es")->isChecked());
    QVERIFY(!loaded.find<QAction>("language_en_US")->isChecked());
    QCOMPARE(loaded.card.statusText, std::string("Now playing in Espa\u00F1ol"));
    QVERIFY(loaded.card.WordList.count() > 100);
    // Every entry in the new list must be playable with the Spanish tile set, not just the first
    // few.
    for (const std::string& entry : loaded.card.WordList.items())
        QVERIFY2(lexitile::IsPlayableWord(entry, loaded.card.language->tiles), entry.c_str());
    QVERIFY(std::filesystem::exists(loaded.card.workingDir / "nineletterwordlist-es.txt"));
}

namespace {
// Engines whose loading the test holds until it lets it go, on the loading thread.
struct HeldEngines : lexitile::LanguageEngines {
    // Runs on the card's thread and only records the language's code, so the test can see when,
    // and for which language, the card switched.
    void use(const lexitile::Language& language) override { used.emplace_back(language.code); }
    // Runs on the loading thread. It records the code under the mutex and then blocks until
    // release() sets letGo. letGo is never cleared, so any later prepare passes straight through.
    void prepare(const lexitile::Language& language) override {
        std::unique_lock lock(mutex);
        preparing = std::string(language.code);
        released.wait(lock, [this] { return letGo; });
    }
    // letGo is set under the lock and the notify comes after the lock is dropped, so a waiter
    // woken by the notify always sees letGo true.
    void release() {
        {
            const std::lock_guard lock(mutex);
            letGo = true;
        }
        released.notify_all();
    }
    std::vector<std::string> used;  // the card's thread only
    std::mutex mutex;
    std::condition_variable released;
    bool letGo = false;
    // Written by the loading thread, so the test reads it only while holding mutex.
    std::string preparing;
};
}  // namespace

// Holds the German load in prepare to show three things: the card keeps answering, a progress box
// appears, and a load that finishes mid-round is applied only after the round ends.
void LexitileTest::aLanguageIsLoadedBesideTheCardAndWaitsForTheRoundsEnd() {
    HeldEngines engines;
    LoadedCard loaded(Outside{.languages = &engines});
    std::ofstream(loaded.card.workingDir / "nineletterwordlist-de.txt") << "abendr\u00F6te\r\n";
    // Uses recorded during start-up are cleared, so the final check sees only the switch to
    // German.
    engines.used.clear();
    // The number of boxes so far, so the test can later prove that finishing the load during a
    // round opened no new box.
    const std::size_t boxes = loaded.dialogs.boxes.size();
    loaded.trigger("language_de");
    // The click returns at once: the card answers while the language loads.
    QCOMPARE(loaded.card.language, &lexitile::UsEnglish());
    QVERIFY(!loaded.find<QAction>("language_de")->isChecked());
    bool ticked = false;
    // The 50 ms timer firing shows that the event loop keeps running while the loading thread is
    // blocked.
    QTimer::singleShot(50, [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    // Loading that takes more than a moment shows its box.
    QTRY_VERIFY(loaded.find<QProgressDialog>("LanguageLoadProgress") &&
                loaded.find<QProgressDialog>("LanguageLoadProgress")->isVisible());
    {
        const std::lock_guard lock(engines.mutex);
        // Read under the engines' mutex, because prepare wrote it on the loading thread.
        QCOMPARE(engines.preparing, std::string("de"));
    }
    // Ready during a round: no box, no change, until the round is over.
    loaded.card.RoundInProgress = 1;
    engines.release();
    // A fixed wait, since the test checks that nothing changes: the language, the box count and
    // the engine uses all stay as they were.
    QTest::qWait(300);
    QCOMPARE(loaded.card.language, &lexitile::UsEnglish());
    QCOMPARE(loaded.dialogs.boxes.size(), boxes);
    QVERIFY(engines.used.empty());
    // -1 is the value a round takes after being closed, as closeBoxAsksBeforeEndingARound checks.
    // The sync then lets the card apply the language that was ready.
    loaded.card.RoundInProgress = -1;
    loaded.window->sync();
    QTRY_COMPARE(loaded.card.language, &lexitile::LanguageOf("de"));
    QCOMPARE(engines.used, std::vector<std::string>{"de"});
    QVERIFY(loaded.find<QAction>("language_de")->isChecked());
    QTRY_VERIFY(!loaded.find<QProgressDialog>("LanguageLoadProgress") ||
                !loaded.find<QProgressDialog>("LanguageLoadProgress")->isVisible());
}

// Stay on Top starts checked and each trigger flips card.ontop, the check mark and the window flag
// together.
void LexitileTest::stayOnTopFollowsTheMenu() {
    LoadedCard loaded;
    Lexitile& window = *loaded.window;
    const QAction* ontop = loaded.find<QAction>("ontop");
    // Start-up puts the card on top once.
    QVERIFY(loaded.card.ontop);
    QVERIFY(ontop->isChecked());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QPoint at = window.frameGeometry().topLeft();

    loaded.trigger("ontop");
    QVERIFY(!loaded.card.ontop);
    QVERIFY(!ontop->isChecked());
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing window flags hides a Qt widget, so the test also checks that the window is shown
    // again and has not moved.
    QVERIFY(window.isVisible());
    QCOMPARE(window.frameGeometry().topLeft(), at);

    loaded.trigger("ontop");
    QVERIFY(loaded.card.ontop);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Rows pair a control with its key in card.tooltips. The key for the letter tiles is the indexed
// form "letter(n)".
void LexitileTest::tooltipsFollowTheMenu_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");  // empty: the control has no tooltip
    QTest::newRow("letter1") << "letter1"
                             << "letter(1)";
    QTest::newRow("letter9") << "letter9"
                             << "letter(9)";
    QTest::newRow("ThisWord") << "ThisWord"
                              << "ThisWord";
    QTest::newRow("WordList") << "WordList"
                              << "WordList";
    QTest::newRow("MinsAllowed") << "MinsAllowed"
                                 << "MinsAllowed";
    QTest::newRow("TimeLimit") << "TimeLimit"
                               << "TimeLimit";
    QTest::newRow("SPCHECK") << "SPCHECK"
                             << "SPCHECK";
    QTest::newRow("RoundLabel") << "RoundLabel" << QString();
    QTest::newRow("WordToAdd") << "WordToAdd" << QString();
}

void LexitileTest::tooltipsFollowTheMenu() {
    QFETCH(QString, name);
    QFETCH(QString, key);
    LoadedCard loaded;
    const QWidget* control = loaded.find(name);
    QVERIFY(control);
    // tooltips.at throws for a missing key, so a key that is not in the card's map fails the case
    // rather than comparing empty text.
    const QString text = key.isEmpty()
                             ? QString()
                             : QString::fromStdString(loaded.card.tooltips.at(key.toStdString()));
    // Ensures that a control expected to have a tooltip is not compared against an empty one,
    // which would pass vacuously.
    QVERIFY(key.isEmpty() || !text.isEmpty());
    QCOMPARE(control->toolTip(), text);

    // Disabling tooltips clears them from the control, and enabling them puts back the same text.
    // The two menu items act as a pair, so only one is checked at a time.
    loaded.trigger("hidett");
    QVERIFY(loaded.find<QAction>("hidett")->isChecked());
    QVERIFY(!loaded.find<QAction>("showtt")->isChecked());
    QCOMPARE(control->toolTip(), QString());

    loaded.trigger("showtt");
    QVERIFY(loaded.find<QAction>("showtt")->isChecked());
    QVERIFY(!loaded.find<QAction>("hidett")->isChecked());
    QCOMPARE(control->toolTip(), text);
}

void LexitileTest::timeLimitReachesTheCore() {
    LoadedCard loaded;
    auto* box = loaded.find<QComboBox>("TimeLimit");
    QVERIFY(box);
    // Nine limits, the first being "1". The box starts at the limit held in the core.
    QCOMPARE(box->count(), 9);
    QCOMPARE(box->itemText(0), QString("1"));
    QCOMPARE(box->currentText(), QString::fromStdString(loaded.card.TimeLimitText));

    // Typed...
    QVERIFY(!box->isEditable());
    // The box is not editable, so typing "8" picks the matching item by keyboard search. The
    // Countdown then shows that many minutes as "8:00".
    QTest::keyClicks(box, "8");
    QCOMPARE(loaded.card.TimeLimitText, std::string("8"));
    QCOMPARE(loaded.find<QLabel>("Countdown")->text(), QString("8:00"));

    // ...or chosen.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(loaded.card.TimeLimitText, std::string("7"));
    QCOMPARE(loaded.find<QLabel>("Countdown")->text(), QString("7:00"));

    // Not while a round runs: the box keeps the limit the players were given.
    loaded.card.RoundInProgress = 1;
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(loaded.card.TimeLimitText, std::string("7"));
    QCOMPARE(box->currentText(), QString("7"));
}

void LexitileTest::typedTextLivesInTheCard() {
    LoadedCard loaded;
    auto* chosen = loaded.find<QLineEdit>("ThisWord");
    // The chosen word comes from the core. Typed keys do not change it, either on screen or in the
    // model.
    loaded.card.ThisWord = "ABANDONED";
    loaded.window->sync();
    QTest::keyClicks(chosen, "xy");
    QCOMPARE(chosen->text(), QString("ABANDONED"));
    QCOMPARE(loaded.card.ThisWord, std::string("ABANDONED"));

    auto* toAdd = loaded.find<QLineEdit>("WordToAdd");
    // Text typed into WordToAdd goes straight into the card's field.
    QTest::keyClicks(toAdd, "zebra");
    QCOMPARE(loaded.card.WordToAdd, std::string("zebra"));
    // The ontop trigger is an unrelated event. The check is that nothing it does replaces the
    // typed text in the box.
    loaded.trigger("ontop");  // any other event: the typed text stays
    QCOMPARE(toAdd->text(), QString("zebra"));
}

// During a round, Exit records one "info" box titled "Oops" and leaves the window shown without
// saving settings. Outside a round, it closes the card and saves.
void LexitileTest::exitIsRefusedDuringARound() {
    LoadedCard loaded;
    loaded.card.RoundInProgress = 1;
    loaded.trigger("ExitProgram");
    QCOMPARE(loaded.dialogs.boxes.size(), std::size_t{1});
    QCOMPARE(loaded.dialogs.boxes[0].kind, std::string("info"));
    QCOMPARE(loaded.dialogs.boxes[0].title, std::string("Oops"));
    // Lets any queued close run before the test checks that the window is still shown.
    QCoreApplication::processEvents();
    QVERIFY(loaded.window->isVisible());
    QVERIFY(!loaded.settingsSaved());

    loaded.card.RoundInProgress = 0;
    loaded.trigger("ExitProgram");
    // The close happens through the event loop, hence QTRY.
    QTRY_VERIFY(!loaded.window->isVisible());
    QVERIFY(loaded.settingsSaved());
}

// close() returns false while the question is answered No, which is the default when no answer is
// queued. A Yes stops the timer, ends the round at -1 and saves settings.
void LexitileTest::closeBoxAsksBeforeEndingARound() {
    LoadedCard loaded;
    loaded.card.RoundInProgress = 1;
    loaded.card.timerEnabled = true;
    // No, the default: the round goes on as if nothing happened.
    QVERIFY(!loaded.window->close());
    QCOMPARE(loaded.dialogs.boxes.size(), std::size_t{1});
    QCOMPARE(loaded.dialogs.boxes[0].kind, std::string("yesno"));
    QCOMPARE(loaded.dialogs.boxes[0].text,
             std::string("A round is running. Close anyway? This round will not be scored."));
    QVERIFY(loaded.window->isVisible());
    QVERIFY(loaded.card.timerEnabled);
    QVERIFY(!loaded.settingsSaved());

    // Queues a Yes for the next question the recorded dialogs ask.
    loaded.dialogs.answers = {true};
    QVERIFY(loaded.window->close());
    QVERIFY(!loaded.card.timerEnabled);
    QCOMPARE(loaded.card.RoundInProgress, -1);
    QVERIFY(loaded.settingsSaved());
}

// Tries to close from inside a box that a menu handler has open. The close is refused there and
// nothing is saved. Once the handler returns, the card does close and save, as the QTRY shows.
void LexitileTest::closeBoxWaitsForTheRunningHandler() {
    LoadedCard loaded;
    bool closedInside = true;
    bool savedInside = true;
    // whileOpen runs while the recorded box is showing, which is inside the Exit handler.
    loaded.dialogs.whileOpen = [&] {
        closedInside = loaded.window->close();
        savedInside = loaded.settingsSaved();
    };
    loaded.card.RoundInProgress = 1;
    loaded.dialogs.answers = {true};  // close anyway, when asked after the box
    loaded.trigger("ExitProgram");    // a handler that waits in a box
    QVERIFY(!closedInside);
    QVERIFY(!savedInside);
    QTRY_VERIFY(!loaded.window->isVisible());
    QVERIFY(loaded.settingsSaved());
}

void LexitileTest::aSignalAnswersTheOpenBoxAndTheCardCloses_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("Oops") << "Oops";
    QTest::newRow("a question mid-round") << "question";
    QTest::newRow("a line to type") << "text";
}

// A session that ends while a box is open: the box takes its safe answer, no other opens, and
// the card saves and closes, as it does for a signal with no box.
void LexitileTest::aSignalAnswersTheOpenBoxAndTheCardCloses() {
    QFETCH(QString, box);
    // Boxes::Qt makes the card open real Qt dialogs, which the timer finds through
    // activeModalWidget.
    LoadedCard loaded(Boxes::Qt);
    // SignalCloser turns the signal into a request to close the window, with the Signal cause.
    SignalCloser closer([&loaded] { loaded.window->requestClose(Lexitile::CloseCause::Signal); });
    int signalled = 0;
    std::function<void()> signalWhenOpen;
    // Polls every 10 ms until any modal dialog is up, then raises SIGTERM once and stops
    // re-arming. It is a QDialog cast, so both message boxes and the text entry count.
    signalWhenOpen = [&] {
        QTimer::singleShot(10, [&] {
            if (qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++signalled;
                ::raise(SIGTERM);
            } else {
                signalWhenOpen();
            }
        });
    };
    signalWhenOpen();
    // The "text" row runs outside a round so the addresses item can open its text box. The other
    // two rows need a round running to get the Oops box or the close question.
    loaded.card.RoundInProgress = box == "text" ? 0 : 1;
    loaded.card.timerEnabled = true;
    if (box == "Oops")
        loaded.trigger("ExitProgram");  // refused during a round
    else if (box == "question")
        loaded.window->close();  // "A round is running. Close anyway?"
    else
        loaded.trigger("addresses");
    // The trigger or close returns only after the box has closed. Exactly one raise shows that the
    // signal answered the box and that no second box opened.
    QCOMPARE(signalled, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.window->isVisible(), 5000);
    QVERIFY(loaded.settingsSaved());
    QVERIFY(!QApplication::activeModalWidget());
}

// Rows choose how the restore question is answered. Return takes the default No and leaves the
// list one short (8999). Clicking Yes restores the default 9000 words.
void LexitileTest::questionBoxDefaultsToNo_data() {
    QTest::addColumn<bool>("clickYes");  // else the Return key answers
    QTest::addColumn<int>("words");
    QTest::newRow("Return") << false << 8999;
    QTest::newRow("Yes") << true << 9000;
}

void LexitileTest::questionBoxDefaultsToNo() {
    QFETCH(bool, clickYes);
    QFETCH(int, words);
    LoadedCard loaded(Boxes::Qt);
    // Removes one word first, so a restore is visible as the count going from 8999 back to 9000.
    loaded.card.WordList.removeAt(0);
    bool openSeen = false;
    bool waiting = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool noIsDefault = false;
    // Armed before the trigger, because the box's exec() does not return to this code until the
    // box closes. While the box is up, it records whether the window reports a dialog and a
    // running handler, and the box's text, icon and default button.
    whenBoxOpens([&](QMessageBox* box) {
        openSeen = loaded.window->dialogOpen();
        waiting = loaded.window->handlerRunning();
        text = box->text();
        icon = box->icon();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        if (clickYes) {
            box->button(QMessageBox::Yes)->click();
        } else {
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    loaded.trigger("restoredefault");
    QVERIFY(openSeen);
    QVERIFY(waiting);
    QVERIFY(!loaded.window->dialogOpen());
    QCOMPARE(icon, QMessageBox::Question);
    QVERIFY(noIsDefault);
    // The core ends lines with a carriage return alone; the box breaks them.
    QVERIFY(!text.contains('\r'));
    QVERIFY(text.startsWith("This will restore the default list of words\nwhich"));
    QCOMPARE(loaded.card.WordList.count(), words);
    // The list view's model must follow the core's count, not just the core itself.
    QCOMPARE(loaded.find<QListView>("WordList")->model()->rowCount(), words);
}

// Sets a spread of model fields and one sync must show them all. A second sync must undo the busy
// pointer, hide the ban panel and hide the whole window.
void LexitileTest::syncShowsTheModel() {
    LoadedCard loaded;
    lexitile::Card& card = loaded.card;
    card.RoundLabel.caption = "Round 2";
    card.Countdown.visible = true;
    card.ShowWord.enabled = false;
    card.statusText = "Counting Down ...";
    card.busyPointer = true;
    card.RoundScore.add("Bob: 12");
    card.AvyListPic = {true, 0, 0, 3120, 6000};
    loaded.window->sync();
    QCOMPARE(loaded.find<QLabel>("RoundLabel")->text(), QString("Round 2"));
    QVERIFY(loaded.find("Countdown")->isVisible());
    QVERIFY(!loaded.find("ShowWord")->isEnabled());
    // Panel1 is the label that shows the card's statusText.
    QCOMPARE(loaded.find<QLabel>("Panel1")->text(), QString("Counting Down ..."));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QCOMPARE(loaded.find<QListView>("RoundScore")->model()->index(0, 0).data().toString(),
             QString("Bob: 12"));
    QWidget* bans = loaded.find("AvyListPic");
    QVERIFY(bans->isVisible());
    QCOMPARE(bans->geometry(), cardlook::rect(bans, {0, 0, 3120, 6000}));

    card.busyPointer = false;
    card.AvyListPic.visible = false;
    card.visible = false;
    loaded.window->sync();
    // A null override cursor means the wait cursor pushed for busyPointer was popped again, not
    // just replaced.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!bans->isVisible());
    QVERIFY(!loaded.window->isVisible());
}

// runPending runs the queued zero-delay timer and calls the show callback once. repaint calls it
// once more.
void LexitileTest::eventPumpLetsEventsRun() {
    int shown = 0;
    bool ran = false;
    QtEventPump pump([&] { ++shown; });
    QTimer::singleShot(0, [&] { ran = true; });
    pump.runPending(0.05);
    QVERIFY(ran);
    QCOMPARE(shown, 1);
    pump.repaint();
    QCOMPARE(shown, 2);
}

// A selection set by the core and shown through sync must not come back as a host event. A click
// is counted once and moves the core's selected index.
void LexitileTest::programSelectionRunsNoHandler() {
    LoadedCard loaded;
    auto* view = loaded.find<QListView>("WordList");
    QCOMPARE(view->model()->rowCount(), loaded.card.WordList.count());
    // 9000 is the size of the default word list, which other cases also rely on.
    QCOMPARE(view->model()->rowCount(), 9000);
    const int before = loaded.window->forwardedEvents();

    loaded.card.WordList.setSelectedIndex(5);
    loaded.window->sync();
    QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList{view->model()->index(5, 0)});
    QCOMPARE(loaded.window->forwardedEvents(), before);

    // A click is the host's: it reaches the core.
    const QRect row = view->visualRect(view->model()->index(6, 0));
    QVERIFY(row.isValid());
    // Clicks the centre of row 6's visual rectangle, inside the viewport where the list receives
    // mouse input.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(loaded.window->forwardedEvents(), before + 1);
    QCOMPARE(loaded.card.WordList.selectedIndex(), 6);
    QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList{view->model()->index(6, 0)});
}

void LexitileTest::wordChoiceReachesTheCore() {
    LoadedCard loaded;
    auto* view = loaded.find<QListView>("WordList");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    // Clicking row 0 chooses it. The grid holds its letters in some order, so they are sorted
    // before comparing: "ABANDONER" sorts to "AABDENNOR".
    QCOMPARE(loaded.card.ThisWord, std::string("ABANDONER"));
    QCOMPARE(loaded.find<QLineEdit>("ThisWord")->text(), QString("ABANDONER"));
    QString grid;
    for (int i = 1; i <= 9; ++i)
        grid += loaded.find<QLabel>(QString("letter%1").arg(i))->text();
    std::sort(grid.begin(), grid.end());
    QCOMPARE(grid, QString("AABDENNOR"));

    // The arrow keys choose as a click does, once per move.
    const int before = loaded.window->forwardedEvents();
    view->setFocus();
    // One Down press forwards one event and chooses row 1. ThisWord becomes that entry in
    // capitals.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(loaded.window->forwardedEvents(), before + 1);
    QCOMPARE(loaded.card.ChosenIndex, 1);
    QCOMPARE(loaded.card.ThisWord, lexitile::ToCapitals(loaded.card.WordList.at(1)));

    // During a round, Random Word and Rejumble each record a box, in click order, with the titles
    // checked below.
    loaded.card.RoundInProgress = 1;
    loaded.find<QPushButton>("RandomWord")->click();
    loaded.find<QPushButton>("REjumble")->click();
    QCOMPARE(loaded.dialogs.boxes.size(), std::size_t{2});
    QCOMPARE(loaded.dialogs.boxes[0].title, std::string("Don't be daft!"));
    QCOMPARE(loaded.dialogs.boxes[1].title, std::string("Are you checking to see if I'm awake?"));
}

// Every list box of the card hands one click, and one move of the arrow keys, to the core once.
void LexitileTest::aListChoiceReachesTheCoreOnce_data() {
    QTest::addColumn<QString>("name");
    // An empty opener means the list is shown from start-up. Otherwise the named menu item has to
    // be triggered first.
    QTest::addColumn<QString>("opener");  // the menu item that shows the list; empty: always shown
    QTest::newRow("WordList") << "WordList" << QString();
    QTest::newRow("RoundScore") << "RoundScore" << QString();
    QTest::newRow("TotalScore") << "TotalScore" << QString();
    QTest::newRow("filelist") << "filelist"
                              << "openlist";
    QTest::newRow("MasterAvyList") << "MasterAvyList"
                                   << "ban";
    QTest::newRow("Banned") << "Banned"
                            << "unban";
}

void LexitileTest::aListChoiceReachesTheCoreOnce() {
    QFETCH(QString, name);
    QFETCH(QString, opener);
    LoadedCard loaded;
    // Three saved lists in the working folder give filelist rows to click.
    for (const char* file : {"autumn.nlw", "spring.nlw", "winter.nlw"})
        std::ofstream(loaded.card.workingDir / file) << "quadratic\r\n";
    const std::vector<std::string> entries{"Ann: 3", "Bob: 2", "Eve: 1"};
    for (lexitile::WorkingList* list : {&loaded.card.RoundScore, &loaded.card.TotalScore,
                                        &loaded.card.MasterAvyList, &loaded.card.Banned})
        list->assign(entries);
    loaded.window->sync();
    if (!opener.isEmpty())
        loaded.trigger(opener.toUtf8().constData());
    auto* view = loaded.find<QListView>(name);
    QVERIFY(view->isVisible());
    // At least three rather than exactly three, because WordList holds the full default list.
    QVERIFY(view->model()->rowCount() >= 3);

    const int before = loaded.window->forwardedEvents();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    QCOMPARE(loaded.window->forwardedEvents(), before + 1);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    // The click and the Down press each add exactly one forwarded event, with no echo from the
    // selection change.
    QCOMPARE(loaded.window->forwardedEvents(), before + 2);
}

void LexitileTest::accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    // addRow builds the row name from the format, giving "letter1" to "letter9".
    for (int i = 1; i <= 9; ++i) {
        QTest::addRow("letter%d", i) << QString("letter%1").arg(i) << QString("Letter %1").arg(i);
    }
    QTest::newRow("ThisWord") << "ThisWord"
                              << "Chosen word";
    QTest::newRow("WordList") << "WordList"
                              << "Word list";
    QTest::newRow("WordToAdd") << "WordToAdd"
                               << "Word to add";
    QTest::newRow("WordCount") << "WordCount"
                               << "Word count";
    QTest::newRow("RoundLabel") << "RoundLabel"
                                << "Round";
    QTest::newRow("Countdown") << "Countdown"
                               << "Countdown";
    QTest::newRow("RoundScore") << "RoundScore"
                                << "Scores this round";
    QTest::newRow("TotalScore") << "TotalScore"
                                << "Scores so far";
    QTest::newRow("filelist") << "filelist"
                              << "Saved word lists";
    QTest::newRow("fname") << "fname"
                           << "Filename";
    QTest::newRow("fileext") << "fileext"
                             << "Extension";
    QTest::newRow("MasterAvyList") << "MasterAvyList"
                                   << "Master Avy List";
    QTest::newRow("Banned") << "Banned"
                            << "Banned avatars";
    // Captions are names of their own.
    QTest::newRow("ShowWord") << "ShowWord"
                              << "Show Word";
    QTest::newRow("Label1_0") << "Label1_0"
                              << "Chosen Word";
    QTest::newRow("Command1") << "Command1"
                              << "Finished";
}

// Compares the name an accessibility client would read for each control with the expected spoken
// text.
void LexitileTest::accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    const LoadedCard loaded;
    QWidget* control = loaded.find(name);
    QVERIFY(control);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), spoken);
}

// Fills the tiles with "JUMBLEDUP", whose fifth letter, at index 4, is L. That is what letter5
// must read.
void LexitileTest::labelsStayReadableAndLettersReadRowByRow() {
    LoadedCard loaded;
    const char* const letters = "JUMBLEDUP";
    for (int i = 0; i < 9; ++i)
        loaded.card.letter[i].caption = std::string(1, letters[i]);
    loaded.window->sync();
    // The word count reads as a sentence, "9000 words", for the default list.
    QCOMPARE(accessibleText(loaded.find("WordCount")), QString("9000 words"));
    QCOMPARE(accessibleText(loaded.find("letter5")), QString("L"));

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(loaded.find("Picture1"));
    QVERIFY(grid);
    // Starts at -1, so the first letter must have a child index of at least 0. indexOfChild
    // returns -1 for a widget that is not a child of the grid.
    int previous = -1;
    for (int i = 1; i <= 9; ++i) {
        QWidget* letter = loaded.find(QString("letter%1").arg(i));
        const int at = grid->indexOfChild(QAccessible::queryAccessibleInterface(letter));
        // Strictly rising indices mean a screen reader walks the tiles 1 to 9, row by row.
        QVERIFY2(at > previous, qPrintable(letter->objectName()));
        previous = at;
    }
}

void LexitileTest::theMiddleTileIsFramedRedOnEverySide() {
    LoadedCard loaded;
    loaded.window->show();
    // The grab needs a window that has been shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(loaded.window.get()));
    QWidget* grid = loaded.find("Picture1");
    // The tile's geometry is relative to its parent, so its points index straight into the grabbed
    // grid image.
    const QRect tile = loaded.find("letter5")->geometry();
    const QImage drawn = grid->grab().toImage();
    const QPoint middle = tile.center();
    // Samples the midpoint of each edge. QRect's right() and bottom() are the last column and row
    // inside the tile, so all four points lie on the tile's own border.
    const QPoint sides[] = {{tile.left(), middle.y()},
                            {tile.right(), middle.y()},
                            {middle.x(), tile.top()},
                            {middle.x(), tile.bottom()}};
    for (const QPoint& at : sides) {
        QVERIFY2(QColor(drawn.pixel(at)) == QColor(192, 0, 0),
                 qPrintable(QString("(%1,%2) is %3")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(QColor(drawn.pixel(at)).name())));
    }
}

// Opens the help window and checks its title, icon, accessible name and text. It then checks three
// things: a second trigger reuses the same window, the text box follows a resize, and closing
// destroys the window so the next trigger rebuilds it.
void LexitileTest::hostHelpOpensOneWindowThatFollowsItsSize() {
    LoadedCard loaded;
    loaded.trigger("hosthelp");
    QPointer<LThelp> first = loaded.window->helpWindow();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), QString("Corvane Lexitile Help"));
    // The card's own icon, on the card and the help window alike.
    QVERIFY(!loaded.window->windowIcon().isNull());
    // Icons are compared as 32-pixel images, because QIcon has no equality of its own.
    QCOMPARE(first->windowIcon().pixmap(32).toImage(),
             loaded.window->windowIcon().pixmap(32).toImage());
    QPlainTextEdit* text = first->findChild<QPlainTextEdit*>("Text1");
    QVERIFY(text);
    QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
             QString("Help text"));
    // The old help whole, then what the card does beyond it.
    const QStringList paragraphs = text->toPlainText().split('\n');
    // The first 11 lines, joined with "\r\n", must equal the core's help text, which uses that
    // line ending.
    QCOMPARE(paragraphs.mid(0, 11).join("\r\n"), QString::fromStdString(lexitile::HelpText()));
    QCOMPARE(paragraphs.value(11), QString());
    QCOMPARE(paragraphs.value(12), QString("WHAT THIS CARD DOES BEYOND THAT"));
    QVERIFY(paragraphs.filter("Results and seasons").size() == 1);
    QVERIFY(text->toPlainText().startsWith(
        "This program is designed to be simple and intuitive. It comes"));

    text->setPlainText("typed by the host");
    loaded.trigger("hosthelp");
    QCOMPARE(loaded.window->helpWindow(), first.data());
    QCOMPARE(loaded.window->findChildren<LThelp*>().size(), 1);
    // The host's edit survives the second trigger, so the window is only shown again, not rebuilt.
    QCOMPARE(text->toPlainText(), QString("typed by the host"));  // shown again, not rebuilt

    first->resize(first->width() + 60, first->height() + 45);
    QCoreApplication::processEvents();
    // The text box is smaller than the window's frame by 200 twips in each direction.
    const int margin = Twips::toPixels(200);
    QCOMPARE(text->width(), first->frameGeometry().width() - margin);
    QCOMPARE(text->height(), first->frameGeometry().height() - margin);

    first->close();
    // The QPointer goes null once the window is deleted, which happens through the event loop,
    // hence QTRY.
    QTRY_VERIFY(!first);
    QVERIFY(!loaded.card.helpLoaded);
    loaded.trigger("hosthelp");
    QVERIFY(loaded.window->helpWindow());
    // A fresh window starts again with the help text, not the host's edit.
    QVERIFY(loaded.window->helpWindow()->text()->toPlainText().startsWith("This program"));
}

void LexitileTest::helpWindowClosesWithTheCard() {
    LoadedCard loaded;
    loaded.trigger("hosthelp");
    // The QPointer shows whether closing the card also deletes the help window.
    QPointer<LThelp> help = loaded.window->helpWindow();
    QVERIFY(help);
    loaded.window->close();
    QTRY_VERIFY(!help);
    QVERIFY(loaded.settingsSaved());
}

namespace {
// Registers a factory that makes a new LexitileTest. The constant is never read, so it is marked
// maybe_unused.
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new LexitileTest; });
}

#include "LexitileTest.moc"
