#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "LoadedCard.h"
#include "core/text/LetterCase.h"
#include "engines/PracticeWorld.h"

namespace {

// The practice world, made before the card that speaks to it.
struct PracticeChat {
    lexitile::PracticeWorld world;
};

// A loaded card speaking to the practice world.
struct RoundCard : PracticeChat, LoadedCard {
    RoundCard() : LoadedCard(Outside{.world = &world}) {
        // Known already, so the round start does not wait for the world (the clock is a fake).
        card.Host = "Host";
    }
    void choose(int row) {
        auto* view = find<QListView>("WordList");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    }
};

void fire(QTimer* timer) {
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

}  // namespace

class RoundTest : public QObject {
    Q_OBJECT
private slots:
    void showWordStartsTheTimerAndTheCountdown();
    void ticksWaitWhileABoxIsOpen();
    void timeLimitRefusesTheFocusDuringARound();
    void minutesAllowedSpeaksTheLimit();
    void aMenuClosingAfterARoundChoosesNoWord();
};

void RoundTest::showWordStartsTheTimerAndTheCountdown() {
    RoundCard loaded;
    loaded.choose(3);
    loaded.find<QPushButton>("ShowWord")->click();
    QCOMPARE(loaded.card.RoundInProgress, 1);
    QVERIFY(loaded.window->roundTimer()->isActive());
    QCOMPARE(loaded.window->roundTimer()->interval(), 1000);
    QCOMPARE(loaded.find<QPushButton>("ShowWord")->text(), QString("Show Word Again"));
    QVERIFY(loaded.find<QLabel>("Countdown")->isVisible());
    QCOMPARE(loaded.find<QLabel>("RoundLabel")->text(), QString("Round 1"));

    // The timer's tick reaches the countdown.
    loaded.clock.advance(1.0);
    fire(loaded.window->roundTimer());
    QCOMPARE(loaded.find<QLabel>("Countdown")->text(), QString("4:59"));
}

void RoundTest::ticksWaitWhileABoxIsOpen() {
    RoundCard loaded;
    loaded.choose(0);
    loaded.find<QPushButton>("ShowWord")->click();
    QTimer* timer = loaded.window->roundTimer();
    int handledDuringBox = -2;
    loaded.dialogs.whileOpen = [&] {
        loaded.clock.advance(1.0);
        fire(timer);
        handledDuringBox = loaded.card.lastSecondHandled;
    };
    loaded.find<QPushButton>("RandomWord")->click();  // refused during a round: a box
    QCOMPARE(handledDuringBox, -1);                   // the tick waited...
    QCOMPARE(loaded.card.lastSecondHandled, -1);
    QTRY_COMPARE(loaded.card.lastSecondHandled, 1);  // ...and ran when the box closed
    QCOMPARE(loaded.find<QLabel>("Countdown")->text(), QString("4:59"));
}

void RoundTest::timeLimitRefusesTheFocusDuringARound() {
    RoundCard loaded;
    loaded.window->show();
    QVERIFY(QTest::qWaitForWindowActive(loaded.window.get()));
    loaded.card.RoundInProgress = 1;
    auto* box = loaded.find<QComboBox>("TimeLimit");
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(loaded.dialogs.boxes.size(), std::size_t{1});
    QCOMPARE(loaded.dialogs.boxes[0].title, std::string("Stop That!!!"));
    QTRY_VERIFY(loaded.find<QLineEdit>("WordToAdd")->hasFocus());
}

void RoundTest::minutesAllowedSpeaksTheLimit() {
    RoundCard loaded;
    QTest::mouseClick(loaded.find("MinsAllowed"), Qt::LeftButton);
    QCOMPARE(loaded.world.lines().back(), std::string("Host: The time limit is 5 minutes"));
}

// After a round the used word has left the list and nothing is current in it; when a menu
// closes, the list gets the focus back and Qt makes its first entry current. That is not the
// host's choice: the grid and the chosen word stay as they were.
void RoundTest::aMenuClosingAfterARoundChoosesNoWord() {
    RoundCard loaded;
    loaded.window->show();
    QVERIFY(QTest::qWaitForWindowActive(loaded.window.get()));
    loaded.choose(3);
    loaded.find<QPushButton>("ShowWord")->click();
    loaded.clock.advance(5 * 60 + 3);
    fire(loaded.window->roundTimer());
    QTRY_COMPARE(loaded.card.RoundInProgress, -1);
    const std::string chosen = loaded.card.ThisWord;
    const int events = loaded.window->forwardedEvents();

    auto* view = loaded.find<QListView>("WordList");
    QVERIFY(!view->currentIndex().isValid());
    auto* menu = loaded.window->findChild<QMenu*>();
    QVERIFY(menu);
    menu->popup(loaded.window->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu->isVisible());
    menu->close();
    view->setFocus(Qt::PopupFocusReason);  // where the focus goes back to
    QTRY_VERIFY(view->hasFocus());
    QVERIFY(view->currentIndex().isValid());  // Qt did make an entry current...
    QCOMPARE(loaded.card.ThisWord, chosen);   // ...and the card took no choice from it
    QCOMPARE(loaded.card.RoundInProgress, -1);
    QCOMPARE(loaded.window->forwardedEvents(), events);

    // The host's own keys still choose.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(loaded.card.RoundInProgress, 0);
    QCOMPARE(loaded.card.ThisWord,
             lexitile::ToCapitals(loaded.card.WordList.at(view->currentIndex().row())));
}

namespace {
[[maybe_unused]] const int kRegistered = registerUiTest([]() -> QObject* { return new RoundTest; });
}

#include "RoundTest.moc"
