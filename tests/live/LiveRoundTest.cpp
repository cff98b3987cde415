// The events a page receives for a recorded round: the real card (offscreen) plays a round in
// the practice world with two players answering, and a page's event stream is read throughout:
// the host before it, the grid and the clock counting down, the answered count rising and
// never an answer, time up, then the scores.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <set>

#include "engines/PracticeWorld.h"
#include "live/LiveClient.h"
#include "ui/LiveView.h"
#include "ui/LoadedCard.h"

using lexitile::test::LiveClient;
using lexitile::test::WaitUntil;

namespace {

// Being the first base of LiveCard, this is built before LoadedCard, so `world` already exists
// when its address is handed to LoadedCard's constructor.
struct PracticeChat {
    lexitile::PracticeWorld world;
};

struct LiveCard : PracticeChat, LoadedCard {
    // `live` is a member, so it is built after both bases and can take the loaded card's `window`.
    LiveCard() : LoadedCard(Outside{.world = &world}), live(*window) {
        card.Host = "Host";
        // Port 0 is passed here; the page connects on whatever `status().port` reports afterwards.
        live.apply({.on = true, .port = 0, .network = false});
        // This waits up to WaitUntil's default 5 s; the constructor does not fail if serving never
        // comes, and the test asserts it separately.
        WaitUntil([this] { return live.status().serving; });
    }
    // Each tick plays one second without waiting one: the clock moves 1.0 ahead and the round
    // timer's timeout fires at once, then pending events run so the server can push the new state.
    void tick() {
        clock.advance(1.0);
        // With DirectConnection, invoking the "timeout" signal by name emits it synchronously on
        // this thread.
        QMetaObject::invokeMethod(window->roundTimer(), "timeout", Qt::DirectConnection);
        QCoreApplication::processEvents();
    }
    LiveView live;
};

TEST(LiveRound, APageFollowsTheRoundAndNeverSeesAnAnswer) {
    LiveCard loaded;
    ASSERT_TRUE(loaded.live.status().serving);
    LiveClient page(loaded.live.status().port);
    ASSERT_TRUE(page.stream());
    ASSERT_TRUE(WaitUntil([&] {
        page.take();
        return !page.events.empty();
    }));
    EXPECT_EQ(page.events.front()["phase"].toString(), "between");
    EXPECT_EQ(page.events.front()["host"].toString(), "Host");

    loaded.card.TimeLimitText = "1";
    // Clicking the centre of row 3's rectangle selects that word, and ShowWord then starts the
    // round.
    auto* list = loaded.find<QListView>("WordList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(3, 0)).center());
    loaded.find<QPushButton>("ShowWord")->click();
    // The round ends by itself when RoundInProgress goes back to -1; 80 ticks leave room past the
    // clock the test expects to start at 60.
    for (int second = 0; second < 80 && loaded.card.RoundInProgress != -1; ++second) {
        // Ann answers at tick 5 and Bob at tick 25, so the answered count should pass through 0, 1
        // and 2; both answers carry "qqsecret", searched for below.
        if (second == 5)
            loaded.world.esp("Ann", "qqsecretone");
        if (second == 25)
            loaded.world.esp("Bob", "qqsecrettwo");
        loaded.tick();
        page.take();
    }
    ASSERT_EQ(loaded.card.RoundInProgress, -1);
    ASSERT_TRUE(WaitUntil([&] {
        page.take();
        return page.events.back()["phase"].toString() == "results";
    }));

    std::vector<QString> phases;
    std::vector<int> left;
    std::vector<int> answered;
    for (const QJsonObject& event : page.events) {
        const QString phase = event["phase"].toString();
        // Consecutive events of one phase collapse to a single entry, giving the order of phases
        // rather than their counts.
        if (phases.empty() || phases.back() != phase)
            phases.push_back(phase);
        if (phase == "round") {
            left.push_back(event["left"].toInt());
            answered.push_back(event["answered"].toInt());
            EXPECT_EQ(event["grid"].toArray().size(), 9);
            EXPECT_EQ(event["round"].toInt(), 1);
        }
        // The whole event is serialised so an answer leaking into any field is caught.
        const QByteArray text = QJsonDocument(event).toJson();
        EXPECT_FALSE(text.contains("qqsecret")) << text.toStdString();
    }
    EXPECT_EQ(phases, (std::vector<QString>{"between", "round", "timeup", "results"}));
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.front(), 60);
    // Reverse iterators make this check that `left` never rises, e.g. 60, 59, 59, 58 passes.
    EXPECT_TRUE(std::is_sorted(left.rbegin(), left.rend())) << "the clock went back";
    EXPECT_LE(left.back(), 1);
    // This requires at least 55 round events out of a 60-second clock.
    EXPECT_GE(left.size(), std::size_t{55}) << "a second of the clock was not sent";
    EXPECT_TRUE(std::is_sorted(answered.begin(), answered.end()));
    EXPECT_EQ(std::set<int>(answered.begin(), answered.end()), (std::set<int>{0, 1, 2}));
    const QJsonArray scores = page.events.back()["scores"].toArray();
    std::set<QString> names;
    for (const auto& score : scores)
        names.insert(score.toObject()["name"].toString());
    EXPECT_EQ(names, (std::set<QString>{"Ann", "Bob"}));
    EXPECT_EQ(page.events.back()["grid"].toArray().size(), 9);
}

}  // namespace
