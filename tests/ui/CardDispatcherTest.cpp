// The card's handler gate on its own: closes and timer ticks wait for the handler or box
// that is running, and what the program writes into the widgets is no event.
#include <QTest>
#include <QTimer>

#include "LoadedCard.h"
#include "ui/CardDispatcher.h"

int registerUiTest(QObject* (*make)());

namespace {

// A dispatcher whose window only counts what the gate asks of it.
struct Gate {
    Gate() {
        dispatcher = std::make_unique<CardDispatcher>(
            card, dialogs, CardPorts{.clock = clock, .random = random},
            CardDispatcher::Screen{[this] {
                                       ++syncs;
                                       dispatcher->syncTimer();
                                   },
                                   [this] { ++syncs; }, [this] { ++closes; }});
    }
    lexitile::Card card;
    RecordingDialogs dialogs;
    lexitile::test::FakeClock clock;
    lexitile::test::FakeRandom random;
    std::unique_ptr<CardDispatcher> dispatcher;
    int syncs = 0;
    int closes = 0;
};

// Two commands that speak, leaving a mark of when they ran.
void speakA(lexitile::Card& card, lexitile::Ports&) {
    card.statusText += "A";
}
void speakB(lexitile::Card& card, lexitile::Ports&) {
    card.statusText += "B";
}

}  // namespace

class CardDispatcherTest : public QObject {
    Q_OBJECT
private slots:
    void aCloseDuringAHandlerFollowsIt_data();
    void aCloseDuringAHandlerFollowsIt();
    void aTickDuringABoxRunsOnceItCloses();
    void theProgramsOwnChangesAreNoEvents();
    void aSpeakingClickDuringAWaitRunsAfterIt_data();
    void aSpeakingClickDuringAWaitRunsAfterIt();
};

void CardDispatcherTest::aCloseDuringAHandlerFollowsIt_data() {
    QTest::addColumn<bool>("byTheCore");  // else the window's close box
    QTest::newRow("close box") << false;
    QTest::newRow("core") << true;
}

void CardDispatcherTest::aCloseDuringAHandlerFollowsIt() {
    QFETCH(bool, byTheCore);
    Gate gate;
    CardDispatcher& d = *gate.dispatcher;
    QVERIFY(!d.holdClose());  // no handler runs: the close goes ahead
    d.run([&] {
        d.run([&] {
            if (byTheCore) {
                gate.card.closeRequested = true;
            } else {
                QVERIFY(d.holdClose());
            }
        });
        QVERIFY(d.handlerRunning());
    });
    QCOMPARE(gate.closes, 0);
    QCOMPARE(d.forwardedEvents(), 2);
    QCOMPARE(gate.syncs, 2);  // the widgets catch up after each handler
    QTRY_COMPARE(gate.closes, 1);
    QVERIFY(!gate.card.closeRequested);
}

void CardDispatcherTest::aTickDuringABoxRunsOnceItCloses() {
    Gate gate;
    CardDispatcher& d = *gate.dispatcher;
    gate.card.timerEnabled = true;
    d.syncTimer();
    QVERIFY(d.timer()->isActive());
    QCOMPARE(d.timer()->objectName(), QString("MyTimer"));
    int forwardedDuringBox = -1;
    gate.dialogs.whileOpen = [&] {
        QVERIFY(d.dialogOpen());
        QMetaObject::invokeMethod(d.timer(), "timeout", Qt::DirectConnection);
        forwardedDuringBox = d.forwardedEvents();
    };
    d.run([&] { d.ports().dialogs.information("text", "title"); });
    QCOMPARE(forwardedDuringBox, 1);  // the tick waited...
    QCOMPARE(d.forwardedEvents(), 1);
    QTRY_COMPARE(d.forwardedEvents(), 2);  // ...and ran once the box had closed

    gate.card.timerEnabled = false;
    d.syncTimer();
    QVERIFY(!d.timer()->isActive());
}

void CardDispatcherTest::theProgramsOwnChangesAreNoEvents() {
    Gate gate;
    CardDispatcher& d = *gate.dispatcher;
    QVERIFY(!d.syncing());
    d.quietly([&] {
        d.quietly([&] { QVERIFY(d.syncing()); });
        QVERIFY(d.syncing());  // still inside the outer update
    });
    QVERIFY(!d.syncing());
    QCOMPARE(d.forwardedEvents(), 0);
}

void CardDispatcherTest::aSpeakingClickDuringAWaitRunsAfterIt_data() {
    QTest::addColumn<bool>("closing");  // the card closes as the waiting handler ends
    QTest::newRow("open") << false;
    QTest::newRow("closing") << true;
}

void CardDispatcherTest::aSpeakingClickDuringAWaitRunsAfterIt() {
    QFETCH(bool, closing);
    Gate gate;
    CardDispatcher& d = *gate.dispatcher;
    const auto a = d.speaks(&speakA);
    const auto b = d.speaks(&speakB);
    d.run([&] {
        // Clicks that come while this handler lets events run.
        b();
        a();
        b();
        QCOMPARE(gate.card.statusText, std::string());
        gate.card.statusText = "waited ";
    });
    if (closing)
        d.dropHeld();
    QCOMPARE(gate.card.statusText, std::string("waited "));
    QTest::qWait(10);
    QCOMPARE(gate.card.statusText, std::string(closing ? "waited " : "waited BAB"));
    a();  // with nothing waiting, at once
    QCOMPARE(gate.card.statusText, std::string(closing ? "waited A" : "waited BABA"));
}

namespace {
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new CardDispatcherTest; });
}

#include "CardDispatcherTest.moc"
