/*
 * Tests for the card's ban panel. The BanPanel fixture loads a card with a two-name roster and one
 * banned name, then opens the panel through the "ban" action. The tests check the layout in twips
 * through cardlook, a ban confirmed through the recorded dialogs, which clicks close the panel,
 * and how "Finished" sits when the client area shrinks. Each test builds its own card, and
 * PlayersTest joins the shared window-test executable through registerUiTest.
 */
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "LoadedCard.h"
#include "ui/CardLook.h"
#include "ui/Lexitile.h"
#include "ui/Twips.h"

int registerUiTest(QObject* (*make)());

namespace {

// Clicks the row of a list box that shows text.
void clickRow(QListView* view, const QString& text) {
    // Only the first row, matching exactly on the shown text, is taken (hits = 1), searching from
    // row 0.
    const QModelIndexList rows = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole,
                                                      text, 1, Qt::MatchExactly);
    // A missing row records the failure and returns from this helper before any click is sent.
    QVERIFY(!rows.isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(rows.front()).center());
}

// A card with a roster and a ban, its ban panel open.
struct BanPanel : LoadedCard {
    BanPanel() {
        card.MasterAvyList.assign({"Ann", "Bob"});
        card.Banned.assign({"Eve"});
        // The names go onto the card before the sync and the "ban" trigger, so the panel opens
        // with them already listed.
        window->sync();
        trigger("ban");
    }
    // Looked up by object name on each call, so a test always gets the widget the window holds
    // now.
    QWidget* panel() const { return find("AvyListPic"); }
};

}  // namespace

class PlayersTest : public QObject {
    Q_OBJECT
private slots:
    void menuLaysThePanelOverTheCard_data();
    void menuLaysThePanelOverTheCard();
    void clickOnARosterNameAsksAndBans();
    void finishedOrTheBackgroundHidesThePanel_data();
    void finishedOrTheBackgroundHidesThePanel();
    void finishedStaysWithinASmallerClientArea();
};

void PlayersTest::menuLaysThePanelOverTheCard_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("ban") << "ban"
                         << "Click Avatar name to ban"
                         << "MasterAvyList"
                         << "Banned";
    // Opened while the panel already shows the roster.
    QTest::newRow("unban") << "unban"
                           << "Click Avatar name to un-ban"
                           << "Banned"
                           << "MasterAvyList";
}

void PlayersTest::menuLaysThePanelOverTheCard() {
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QString, hidden);
    // The fixture has already triggered "ban", so the "unban" row switches a panel that is already
    // open.
    BanPanel loaded;
    loaded.trigger(item.toUtf8().constData());

    QWidget* panel = loaded.panel();
    QVERIFY(panel->isVisible());
    // In twips: left 0, top 0, 3120 wide, 6000 high; cardlook::rect converts them using the
    // panel's own pixel scale.
    QCOMPARE(panel->geometry(), cardlook::rect(panel, {0, 0, 3120, 6000}));
    // Over the card's own panels: what lies under the word panel now belongs to this one.
    QWidget* top = loaded.window->centralWidget()->childAt(cardlook::pixels(panel, 2000),
                                                           cardlook::pixels(panel, 1000));
    QVERIFY(top == panel || panel->isAncestorOf(top));

    auto* label = loaded.find<QLabel>("MasterAvyLabel");
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->geometry(), cardlook::rect(label, {30, 0, 2920, 200}));
    QVERIFY(loaded.find(shown)->isVisible());
    QVERIFY(!loaded.find(hidden)->isVisible());
    QCOMPARE(loaded.find(shown)->geometry(), cardlook::rect(panel, {30, 200, 2920, 4800}));
    // The list ends at 200 + 4800 = 5000 twips, which is exactly where the "Finished" button
    // starts.
    QCOMPARE(loaded.find("Command1")->geometry(), cardlook::rect(panel, {600, 5000, 1515, 315}));
}

void PlayersTest::clickOnARosterNameAsksAndBans() {
    BanPanel loaded;
    // The queued answer is the host's "yes" to the ban box that the click opens.
    loaded.dialogs.answers.push_back(true);
    const int before = loaded.window->forwardedEvents();
    clickRow(loaded.find<QListView>("MasterAvyList"), "Bob");

    // The click reaches the core as exactly one forwarded event.
    QCOMPARE(loaded.window->forwardedEvents(), before + 1);
    QCOMPARE(loaded.dialogs.boxes.size(), std::size_t{1});
    QCOMPARE(loaded.dialogs.boxes[0].title, std::string("Ban a Player"));
    // Bob joins the list ahead of Eve, and the roster drops from two rows to one.
    QCOMPARE(loaded.card.Banned.items(), (std::vector<std::string>{"Bob", "Eve"}));
    QCOMPARE(loaded.find<QListView>("MasterAvyList")->model()->rowCount(), 1);
    QVERIFY(loaded.panel()->isVisible());
}

void PlayersTest::finishedOrTheBackgroundHidesThePanel_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Finished") << "Command1" << true;
    QTest::newRow("background") << "AvyListPic" << true;
    // A click on the label is not a click on the bare panel, so the panel stays open.
    QTest::newRow("label") << "MasterAvyLabel" << false;
}

void PlayersTest::finishedOrTheBackgroundHidesThePanel() {
    QFETCH(QString, target);
    QFETCH(bool, closes);
    BanPanel loaded;
    QWidget* widget = loaded.find(target);
    // Right of the lists, below the label: bare panel.
    const QPoint at = widget == loaded.panel()
                          ? QPoint(cardlook::pixels(widget, 3050), cardlook::pixels(widget, 2000))
                          : widget->rect().center();
    QVERIFY(widget != loaded.panel() || !loaded.panel()->childAt(at));
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QCOMPARE(loaded.panel()->isVisible(), !closes);
    // The card's own record of the panel must match what the widget shows.
    QCOMPARE(loaded.card.AvyListPic.visible, !closes);
}

// Where the title, menu and status bars take more of the card than the layout reckons with,
// "Finished" is lifted into sight and the lists end above it.
void PlayersTest::finishedStaysWithinASmallerClientArea() {
    BanPanel loaded;
    QStatusBar* bar = loaded.window->statusBar();
    // The status bar grows by 600 twips, and activate() lays the window out again at once.
    bar->setFixedHeight(bar->height() + Twips::toPixels(600));
    loaded.window->layout()->activate();
    QWidget* client = loaded.window->centralWidget();
    QWidget* finished = loaded.find("Command1");
    QWidget* roster = loaded.find("MasterAvyList");
    QVERIFY(finished->geometry().bottom() < client->height());
    QCOMPARE(finished->x(), cardlook::pixels(finished, 600));
    // QRect::bottom() is y + height − 1, so the + 1 means the roster ends right where "Finished"
    // begins.
    QCOMPARE(roster->geometry().bottom() + 1, finished->y());
    QCOMPARE(loaded.find("Banned")->geometry().height(), roster->height());
}

namespace {
// The registration runs at static initialisation; the returned value is never read.
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new PlayersTest; });
}

#include "PlayersTest.moc"
