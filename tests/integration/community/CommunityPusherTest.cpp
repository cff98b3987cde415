// The rounds waiting for the community server: kept through a server killed in the middle of
// a push and stopped for several rounds, then each there once, in the order played.
#include "engines/community/CommunityPusher.h"

#include <gtest/gtest.h>

#include "engines/community/CommunityOutbox.h"
#include "engines/community/CommunityResults.h"
#include "engines/community/CommunityStore.h"
#include "engines/results/SqliteResultsStore.h"
#include "integration/community/CommunityTesting.h"
#include "support/TempFolder.h"

namespace lexitile::test {
namespace {

constexpr std::chrono::milliseconds kPatience{120000};

std::vector<std::string> sqlOn(PgCluster& cluster, const std::string& database,
                               const std::string& statement) {
    std::string error;
    std::vector<std::string> rows = cluster.sql(database, statement, &error);
    EXPECT_EQ(error, "") << statement;
    return rows;
}

TEST(CommunityPusherTest, RoundsWaitThroughAnOutageAndArriveOnceInOrder) {
    // A cluster of its own, since this test stops it.
    PgCluster cluster;
    ASSERT_EQ(cluster.error(), "");
    const std::string database = cluster.newDatabase();
    TempFolder folder;
    const auto outboxFile = folder / CommunityOutbox::kFileName;
    CommunityOutbox card(outboxFile);
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i)
        names.push_back("Player" + std::to_string(i));

    std::vector<std::string> ids;
    auto add = [&](int minute, const std::vector<std::string>& players) {
        ids.push_back(NewRoundId());
        ASSERT_EQ(card.add(CommunityRoundAt(minute, "irc://net/#g", players), ids.back()),
                  std::nullopt);
    };
    {
        CommunityPusher pusher(outboxFile, cluster.host("host_ann", database));
        add(0, {"Ann"});
        pusher.wake();
        ASSERT_TRUE(pusher.waitUntilEmpty(kPatience)) << pusher.status().problem;
        // A big round, and the server killed while it is on its way.
        add(1, names);
        pusher.wake();
        ASSERT_TRUE(cluster.kill());
        for (int minute = 2; minute < 7; ++minute) {
            add(minute, {"Ann", "Bob"});
            pusher.wake();
        }
        EXPECT_GE(card.count(), 5);
        EXPECT_FALSE(pusher.waitUntilEmpty(std::chrono::milliseconds(0)));
        ASSERT_TRUE(cluster.start());
        pusher.wake();
        ASSERT_TRUE(pusher.waitUntilEmpty(kPatience)) << pusher.status().problem;
    }
    EXPECT_EQ(card.count(), 0);

    // A round whose acknowledgement was lost is in the outbox again: it is not counted twice.
    ASSERT_EQ(card.add(CommunityRoundAt(6, "irc://net/#g", {"Ann", "Bob"}), ids.back()),
              std::nullopt);
    {
        CommunityPusher pusher(outboxFile, cluster.host("host_ann", database));
        ASSERT_TRUE(pusher.waitUntilEmpty(kPatience)) << pusher.status().problem;
    }
    std::string inOrder;
    for (const std::string& id : ids)
        inOrder += (inOrder.empty() ? "" : ",") + id;
    EXPECT_EQ(sqlOn(cluster, database,
                    "SELECT string_agg(round_uuid::text, ',' ORDER BY id) FROM lexitile.rounds"),
              std::vector<std::string>{inOrder});
    EXPECT_EQ(sqlOn(cluster, database,
                    "SELECT rounds || '/' || points FROM lexitile.player_totals "
                    "WHERE player IN ('Ann', 'Player1999') ORDER BY player"),
              (std::vector<std::string>{"6/18", "1/3"}));
}

// The card's results port with a server set: each round kept in the local file first, then on
// the server, and a season begun here in its place among them; with none set, only in the
// local file and nothing waits.
TEST(CommunityPusherTest, KeptRoundsGoToTheLocalFileAndThenTheServer) {
    PgCluster& cluster = Cluster();
    ASSERT_EQ(cluster.error(), "");
    const std::string database = cluster.newDatabase();
    TempFolder folder;
    SqliteResultsStore local(folder / SqliteResultsStore::kFileName, 1765656000);
    CommunityResults results(local, folder / CommunityOutbox::kFileName);
    ASSERT_EQ(results.keepRound(CommunityRoundAt(0, "practice", {"Ann"})), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder / CommunityOutbox::kFileName));

    results.configure(cluster.host("host_ann", database), {});
    ASSERT_EQ(results.keepRound(CommunityRoundAt(1, "practice", {"Ann", "Bob"})), std::nullopt);
    ASSERT_EQ(results.startSeason("Winter", "2026-12-13T20:02:00Z"), std::nullopt);
    ASSERT_EQ(results.keepRound(CommunityRoundAt(3, "practice", {"Bob"})), std::nullopt);
    ASSERT_TRUE(results.waitUntilSent(kPatience)) << results.pushStatus().problem;
    EXPECT_EQ(local.tonight().size(), 3u);
    // The season came between the rounds, on the server as here.
    EXPECT_EQ(sqlOn(cluster, database,
                    "SELECT string_agg(s.name || ':' || p.player, ',' ORDER BY r.id, p.seq) "
                    "FROM lexitile.rounds r JOIN lexitile.seasons s ON s.id = r.season_id "
                    "JOIN lexitile.round_players p ON p.round_id = r.id"),
              std::vector<std::string>{"Season 1:Ann,Season 1:Bob,Winter:Bob"});
}

}  // namespace
}  // namespace lexitile::test
