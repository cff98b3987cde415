// The rounds waiting for the community server: kept through a server killed in the middle of
// a push and stopped for several rounds, then each there once, in the order played; and
// through the card itself killed between keeping a round and queueing it.
#include "engines/community/CommunityPusher.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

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
    EXPECT_TRUE(local.handOns().empty());
    // The season came between the rounds, on the server as here.
    EXPECT_EQ(sqlOn(cluster, database,
                    "SELECT string_agg(s.name || ':' || p.player, ',' ORDER BY r.id, p.seq) "
                    "FROM lexitile.rounds r JOIN lexitile.seasons s ON s.id = r.season_id "
                    "JOIN lexitile.round_players p ON p.round_id = r.id"),
              std::vector<std::string>{"Season 1:Ann,Season 1:Bob,Winter:Bob"});
}

// A round corrected here while the server is away waits like a round, and corrects the
// server's copy once it is back; delivered again, it changes nothing more.
TEST(CommunityPusherTest, ACorrectionWaitsForTheServerAndCountsOnce) {
    PgCluster cluster;
    ASSERT_EQ(cluster.error(), "");
    const std::string database = cluster.newDatabase();
    TempFolder folder;
    SqliteResultsStore local(folder / SqliteResultsStore::kFileName, 1765656000);
    CommunityResults results(local, folder / CommunityOutbox::kFileName);
    results.configure(cluster.host("host_ann", database), {});
    ASSERT_EQ(results.keepRound(CommunityRoundAt(0, "practice", {"Ann", "Bob"}, 3)), std::nullopt);
    ASSERT_TRUE(results.waitUntilSent(kPatience)) << results.pushStatus().problem;

    ASSERT_TRUE(cluster.kill());
    const std::vector<RoundRecord> latest = local.latestRounds(1);
    ASSERT_EQ(latest.size(), 1u);
    std::optional<RoundRecord> round = local.findRound(latest[0].id);
    ASSERT_TRUE(round);
    round->players[1].points = 7;
    round->players[1].words = {{"VINE", "accepted", 3}, {"GRAPE", "accepted", 4}};
    ASSERT_EQ(results.correctRound(*round), std::nullopt);
    CommunityOutbox queue(folder / CommunityOutbox::kFileName);
    EXPECT_EQ(queue.count(), 1);

    ASSERT_TRUE(cluster.start());
    results.retryNow();
    ASSERT_TRUE(results.waitUntilSent(kPatience)) << results.pushStatus().problem;
    const std::vector<std::string> once = {"Ann 3/1/1", "Bob 7/1/2"};
    const std::string totals =
        "SELECT player || ' ' || points || '/' || rounds || '/' || words_accepted "
        "FROM lexitile.player_totals ORDER BY player";
    EXPECT_EQ(sqlOn(cluster, database, totals), once);

    // The same correction again, as after an answer lost on the way back.
    ASSERT_EQ(queue.addCorrection(*round), std::nullopt);
    results.retryNow();
    ASSERT_TRUE(results.waitUntilSent(kPatience)) << results.pushStatus().problem;
    EXPECT_EQ(queue.count(), 0);
    EXPECT_EQ(sqlOn(cluster, database, totals), once);
}

// How many rounds the results file holds, read beside the card; -1 while it cannot be read.
std::int64_t RoundsIn(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::int64_t rounds = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM rounds", -1, &count, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW)
            rounds = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return rounds;
}

// A card killed after a round is committed to the results file and before the round is in the
// outbox (which a writer of the test's holds locked, so the card cannot get past that moment):
// the next start hands the round on, and the server has it once, however often it starts.
TEST(CommunityPusherTest, ARoundKeptJustBeforeACrashIsPushedAtTheNextStart) {
    PgCluster& cluster = Cluster();
    ASSERT_EQ(cluster.error(), "");
    const std::string database = cluster.newDatabase();
    const CommunitySettings server = cluster.host("host_ann", database);
    TempFolder folder;
    const auto resultsFile = folder / SqliteResultsStore::kFileName;
    const auto outboxFile = folder / CommunityOutbox::kFileName;
    {
        CommunityOutbox made(outboxFile);
        ASSERT_EQ(made.open(), std::nullopt);
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(outboxFile.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const pid_t card = fork();
    ASSERT_GE(card, 0);
    if (card == 0) {
        SqliteResultsStore local(resultsFile, 1765656000);
        CommunityResults results(local, outboxFile);
        results.configure(server, {});
        results.keepRound(CommunityRoundAt(0, "practice", {"Ann", "Bob"}));
        // Should the outbox give up waiting first, the round is no further along: wait here.
        for (;;)
            pause();
    }
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (RoundsIn(resultsFile) < 1 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(card, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(card, &status, 0), card);
    EXPECT_TRUE(WIFSIGNALED(status));
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    ASSERT_EQ(RoundsIn(resultsFile), 1);
    EXPECT_EQ(CommunityOutbox(outboxFile).count(), 0);

    for (int start = 0; start < 2; ++start) {
        SqliteResultsStore local(resultsFile, 1765656100);
        CommunityResults results(local, outboxFile);
        results.configure(server, {});
        ASSERT_TRUE(results.waitUntilSent(kPatience)) << results.pushStatus().problem;
        EXPECT_TRUE(local.handOns().empty());
    }
    EXPECT_EQ(sqlOn(cluster, database,
                    "SELECT string_agg(p.player || ' ' || p.points, ',' ORDER BY p.seq) "
                    "FROM lexitile.rounds r JOIN lexitile.round_players p ON p.round_id = r.id"),
              std::vector<std::string>{"Ann 3,Bob 3"});
}

// A queue file of the version before, with a round waiting: that round was English, and a
// round's language waits with it from then on.
TEST(CommunityOutboxTest, AFileOfTheVersionBeforeIsTakenForward) {
    TempFolder folder;
    const auto file = folder / CommunityOutbox::kFileName;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE waiting_rounds(seq INTEGER PRIMARY KEY, round_uuid TEXT "
                           "NOT NULL UNIQUE, number INTEGER NOT NULL, started_utc TEXT NOT NULL, "
                           "ended_utc TEXT NOT NULL, word TEXT NOT NULL, grid TEXT NOT NULL, "
                           "time_limit INTEGER NOT NULL, world TEXT NOT NULL, scored INTEGER NOT "
                           "NULL, season_name TEXT);"
                           "CREATE TABLE waiting_players(seq INTEGER NOT NULL REFERENCES "
                           "waiting_rounds(seq) ON DELETE CASCADE, ord INTEGER NOT NULL, player "
                           "TEXT NOT NULL, points INTEGER NOT NULL, raw_text TEXT NOT NULL, "
                           "raw_left_out INTEGER NOT NULL, words TEXT NOT NULL, PRIMARY KEY(seq, "
                           "ord)) WITHOUT ROWID;"
                           "INSERT INTO waiting_rounds VALUES(1, 'a3c1e1d2-0000-4000-8000-"
                           "000000000001', 1, '2026-12-13T20:00:00Z', '2026-12-13T20:01:00Z', "
                           "'GRAPEVINE', 'EGRAPVINE', 1, 'practice', 1, NULL);"
                           "INSERT INTO waiting_players VALUES(1, 0, 'Ann', 3, 'vine', 0, "
                           "'[[\"VINE\",\"accepted\",3]]');"
                           "PRAGMA user_version = 1;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    CommunityOutbox outbox(file);
    ASSERT_EQ(outbox.open(), std::nullopt);
    RoundRecord german = CommunityRoundAt(2, "practice", {"Ann"});
    german.language = "de";
    ASSERT_EQ(outbox.add(german), std::nullopt);
    auto waiting = outbox.oldest();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->round.language, "en_US");
    ASSERT_EQ(waiting->round.players.size(), 1u);
    EXPECT_EQ(waiting->round.players[0].words.size(), 1u);
    ASSERT_EQ(outbox.remove(waiting->seq), std::nullopt);
    waiting = outbox.oldest();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->round.language, "de");
}

}  // namespace
}  // namespace lexitile::test
