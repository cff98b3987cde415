// The results window's Community tab against a real PostgreSQL server: it reads the views when
// the window opens and follows another host's round, told by the server (NOTIFY), with no one
// asking.
#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "LoadedCard.h"
#include "engines/PracticeWorld.h"
#include "engines/community/CommunityOutbox.h"
#include "engines/community/CommunityResults.h"
#include "engines/community/CommunityStore.h"
#include "engines/results/SqliteResultsStore.h"
#include "integration/community/PgCluster.h"
#include "ui/CommunityPanel.h"
#include "ui/CommunityView.h"
#include "ui/ResultsView.h"
#include "ui/ResultsWindow.h"

namespace {

// The results port as the program makes it with a server set: the local file, then the server.
struct CommunityOutside {
    // The members are built in declaration order. The temporary folder exists before the local
    // SQLite file and the outbox file are placed in it, and community wraps local.
    CommunityOutside()
        : local(own.filePath("lexitile.sqlite").toStdString(), 0),
          community(local, own.filePath(lexitile::CommunityOutbox::kFileName).toStdString()) {}
    QTemporaryDir own;
    lexitile::PracticeWorld world;
    lexitile::SqliteResultsStore local;
    lexitile::CommunityResults community;
};

// CommunityOutside comes first among the bases, so world and community exist before LoadedCard's
// constructor takes their addresses.
struct CommunityCard : CommunityOutside, LoadedCard {
    CommunityCard() : LoadedCard(Outside{.world = &world, .results = &community}) {}
};

// Sixty seconds for each wait on the server, which is run as a separate cluster.
constexpr int kPatienceMs = 60000;

}  // namespace

class CommunityTabTest : public QObject {
    Q_OBJECT
private slots:
    void theTabFollowsAnotherHostsRound();
};

void CommunityTabTest::theTabFollowsAnotherHostsRound() {
    // An empty error means the cluster is running. Each test gets a new database, so it starts
    // with no rounds.
    lexitile::test::PgCluster cluster;
    QCOMPARE(QString::fromStdString(cluster.error()), QString());
    const std::string database = cluster.newDatabase();
    CommunityCard loaded;
    loaded.community.configure(cluster.host("host_ann", database), {});
    CommunityView view(*loaded.window, loaded.community);
    // Registered before "results" is triggered, so the window made then gets the Community tab.
    loaded.window->results()->onWindowMade([&view](ResultsWindow* made) { view.addTabTo(made); });
    loaded.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(loaded.window.get()));
    loaded.trigger("results");
    auto* results = loaded.window->findChild<ResultsWindow*>("ResultsWindow");
    QVERIFY(results);
    auto* panel = results->findChild<CommunityPanel*>("CommunityPanel");
    QVERIFY(panel);
    // The note appears once the first read of the views is done; the fresh database then shows
    // zero rounds.
    QTRY_COMPARE_WITH_TIMEOUT(panel->note()->text(),
                              QString("Up to date with the community server."), kPatienceMs);
    QCOMPARE(panel->rounds()->rowCount(), 0);

    // Another host keeps a German round.
    lexitile::CommunityStore bob(cluster.host("host_bob", database));
    // open and push return something false on success, as the negated checks show. This store acts
    // as a second host on the same database.
    QVERIFY(!bob.open());
    lexitile::RoundRecord round;
    round.startedUtc = "2026-12-13T20:00:00Z";
    round.endedUtc = "2026-12-13T20:01:00Z";
    round.number = 1;
    round.word = "ABENDROTE";
    round.grid = "EABNDROTE";
    round.timeLimitMinutes = 1;
    round.world = "irc://net/#de";
    round.language = "de";
    round.players.push_back({"Ann", 6, "rot", 0, {{"ROT", "accepted", 6}}});
    QVERIFY(!bob.push(lexitile::NewRoundId(), round));

    // Nothing in the test asks the panel to refresh; the row must arrive through the server's
    // notification.
    QTRY_COMPARE_WITH_TIMEOUT(panel->rounds()->rowCount(), 1, kPatienceMs);
    QCOMPARE(panel->rounds()->item(0, 1)->text(), QString("host_bob"));
    QCOMPARE(panel->rounds()->item(0, 2)->text(), QString("irc://net/#de"));
    // The word is shown with its language's name in parentheses.
    QCOMPARE(panel->rounds()->item(0, 3)->text(), QString("ABENDROTE (Deutsch)"));
    // Board 0's leader is shown with the world they played in, and 6 points.
    QAbstractItemModel* season = panel->leaders(0)->model();
    QCOMPARE(season->rowCount(), 1);
    QCOMPARE(season->data(season->index(0, 1)).toString(), QString("Ann (irc://net/#de)"));
    QCOMPARE(season->data(season->index(0, 2)).toInt(), 6);
    QCOMPARE(panel->note()->text(), QString("Up to date with the community server."));
}

namespace {
// Registers a factory for this test object during static initialisation; the value itself is never
// read.
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new CommunityTabTest; });
}

#include "CommunityTabTest.moc"
