#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "LoadedCard.h"
#include "core/text/LetterCase.h"
#include "engines/PracticeWorld.h"
#include "support/Dictionaries.h"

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

// A chat network that sends the host's lines one at a time once events run, as a paced IRC
// link does. The transcript holds what went out ("Host: text") and what the players sent.
class PacedWorld : public lexitile::WorldClient {
public:
    PacedWorld() {
        sender_.setInterval(0);
        QObject::connect(&sender_, &QTimer::timeout, [this] { sendOne(); });
    }
    void InitDDE(const std::string&, ResultCallback result, NoticeCallback,
                 TextCallback text) override {
        result_ = std::move(result);
        text_ = std::move(text);
    }
    void DapiRegister(const std::string&) override {}
    void DapiCommunicate(const std::string&, std::int16_t mode, std::string&,
                         std::string& second) override {
        if (mode == 0) {
            said.push_back(second);
            saidDuringStart.push_back(card && card->roundStarting);
            waiting_.push_back(second);
            sender_.start();
        }
        if (result_)
            result_("0");
    }
    void DapiGetAllText(const std::string&) override {
        std::string all;
        for (const std::string& line : transcript)
            all += line + "\r\n";
        if (text_)
            text_(all);
    }
    void DapiUnregister(const std::string&) override {}
    void KillDDE() override {
        result_ = nullptr;
        text_ = nullptr;
    }
    std::string OwnAvatarName() const override { return "Host"; }
    std::size_t LinesWaiting() const override { return waiting_.size(); }

    // Where a line stands among those said, or -1.
    int indexOf(const std::string& line) const {
        const auto it = std::find(said.begin(), said.end(), line);
        return it == said.end() ? -1 : static_cast<int>(it - said.begin());
    }

    const lexitile::Card* card = nullptr;
    std::vector<std::string> said;      // as bytes, in order
    std::vector<bool> saidDuringStart;  // whether the round start was under way
    std::vector<std::string> transcript;

private:
    void sendOne() {
        if (waiting_.empty()) {
            sender_.stop();
            return;
        }
        transcript.push_back("Host: " + waiting_.front());
        waiting_.pop_front();
    }

    QTimer sender_;
    std::deque<std::string> waiting_;
    ResultCallback result_;
    TextCallback text_;
};

struct PacedChat {
    PacedWorld world;
};

// A loaded card speaking to the paced world.
struct PacedCard : PacedChat, LoadedCard {
    PacedCard()
        : LoadedCard(Outside{.world = &world, .spell = &lexitile::test::AmericanDictionary()}) {
        world.card = &card;
    }
};

const char* const kBanner = "\xA5\xA5\xA5 Corvane Lexitiles \xA5\xA5\xA5";
const char* const kRulesFirst = "The rules are simple ....";
const char* const kSpotPrize = "\xA5\xA5\xA5 Spot Prize Coming Up \xA5\xA5\xA5";

}  // namespace

class RoundTest : public QObject {
    Q_OBJECT
private slots:
    void showWordStartsTheTimerAndTheCountdown();
    void ticksWaitWhileABoxIsOpen();
    void timeLimitRefusesTheFocusDuringARound();
    void minutesAllowedSpeaksTheLimit();
    void aMenuClosingAfterARoundChoosesNoWord();
    void rulesAndASpotPrizeWaitForTheLettersToGoOut();
    void rulesClickedAsTimeIsUpWaitForTheScores();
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

// The host clicks Rules and Spot Prize while the round's letters are still going out: the start
// is done without them (its wait does not wait for their lines), then they run, once each, in
// the order they were clicked.
void RoundTest::rulesAndASpotPrizeWaitForTheLettersToGoOut() {
    PacedCard loaded;
    loaded.card.MasterAvyList.add("Ann");  // someone to win the prize
    auto* list = loaded.find<QListView>("WordList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(3, 0)).center());
    QTimer::singleShot(0, [&] {
        QVERIFY(loaded.card.roundStarting);
        loaded.trigger("showrules");
        loaded.trigger("spotprize");
    });
    loaded.find<QPushButton>("ShowWord")->click();

    QCOMPARE(loaded.world.LinesWaiting(), std::size_t{0});
    QCOMPARE(loaded.card.statusText, std::string("Counting Down ..."));
    const int start = static_cast<int>(loaded.world.said.size());
    QCOMPARE(loaded.world.indexOf(kRulesFirst), -1);
    QCOMPARE(loaded.world.said.back().substr(0, 1), std::string("\xA0"));  // a letter row

    QTRY_COMPARE(loaded.world.said.size(), std::size_t(start + 5 + 3));
    QCOMPARE(loaded.world.said[start], std::string(kBanner));
    QCOMPARE(loaded.world.said[start + 1], std::string(kRulesFirst));
    QCOMPARE(loaded.world.said[start + 5], std::string(kSpotPrize));
    for (std::size_t i = static_cast<std::size_t>(start); i < loaded.world.said.size(); ++i)
        QVERIFY(!loaded.world.saidDuringStart[i]);
}

// Ann answers just as "Time is up" goes out, and the host clicks Rules then: the rules' banner
// must not become the round's cut. The click waits for the scores, and Ann's answer counts.
void RoundTest::rulesClickedAsTimeIsUpWaitForTheScores() {
    PacedCard loaded;
    auto* list = loaded.find<QListView>("WordList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(3, 0)).center());
    loaded.find<QPushButton>("ShowWord")->click();
    const std::string word = lexitile::LowerCase(loaded.card.ThisWord);
    loaded.clock.advance(5 * 60 + 3);
    QTimer::singleShot(0, [&] {
        QCOMPARE(loaded.card.RoundInProgress, 1);  // the end waits for its lines
        loaded.world.transcript.push_back("ESP from Ann: " + word);
        loaded.trigger("showrules");
    });
    fire(loaded.window->roundTimer());

    QCOMPARE(loaded.card.RoundInProgress, -1);
    QCOMPARE(loaded.card.RoundScore.items(), std::vector<std::string>{"Ann: 20"});
    QTRY_VERIFY(loaded.world.indexOf(kRulesFirst) >= 0);
    QVERIFY(loaded.world.indexOf("20 points  Ann") >= 0);
    QVERIFY(loaded.world.indexOf(kRulesFirst) > loaded.world.indexOf("20 points  Ann"));
}
