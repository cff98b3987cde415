// The community's server: pushing a round of 2,000 players (goal: at most 200 ms), and the
// season's leaderboard read from the server with many rounds of 200 players stored (goal: at
// most 50 ms), with what a round costs the server on disk. Runs against a throw-away cluster
// of its own, as the tests do, with 100,000 stored rounds (LEXITILE_BENCH_ROUNDS sets fewer for a
// quick look). Without a server to start it says so on stderr and skips.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "core/results/Leaderboard.h"
#include "engines/community/CommunityOutbox.h"
#include "engines/community/CommunityStore.h"
#include "integration/community/PgCluster.h"

using namespace lexitile;

namespace {

// kBigRound is the size of each pushed round (2,000 players), while kPlayers is the size of every
// round the SQL filling stores (200 players); the size report at the end is given per round of
// kPlayers.
constexpr int kBigRound = 2000;
constexpr int kPlayers = 200;

// Every call builds the same round apart from its number: players Player0 to Player1999, each with
// the same raw text and the same five accepted words of 2 points, so each player ends on 10 points
// when points starts from 0.
RoundRecord bigRound(int number) {
    RoundRecord round;
    round.number = number;
    round.startedUtc = "2026-12-13T20:00:00Z";
    round.endedUtc = "2026-12-13T20:03:00Z";
    round.word = "GRAPEVINE";
    round.grid = "EGRAPVINE";
    round.timeLimitMinutes = 3;
    round.world = "irc://net/#game";
    for (int p = 0; p < kBigRound; ++p) {
        PlayerRound player{"Player" + std::to_string(p), 0, "grape vine pave rave gave", 0, {}};
        for (const char* word : {"GRAPE", "VINE", "PAVE", "RAVE", "GAVE"}) {
            player.words.push_back({word, "accepted", 2});
            player.points += 2;
        }
        round.players.push_back(std::move(player));
    }
    return round;
}

// Runs f runs times and returns the middle time in milliseconds; nth_element only partly orders
// the list. With 7 runs that is index 3, the fourth fastest; with an even count it is the upper of
// the two middle times. runs must be at least 1.
template <typename F>
double medianMs(int runs, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() * 1e3);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

}  // namespace

int main() {
    const char* asked = std::getenv("LEXITILE_BENCH_ROUNDS");
    // A value atoi cannot read gives 0 and a negative one stays below 1, so both become 1; an
    // unset variable means the full 100,000.
    const int stored = asked ? std::max(1, std::atoi(asked)) : 100000;
    test::PgCluster cluster;
    // With no server, returning 0 keeps a machine without PostgreSQL from failing the bench run;
    // no goal is marked missed.
    if (!cluster.error().empty()) {
        std::fprintf(stderr, "bench_community SKIPPED: no PostgreSQL server could be started: %s\n",
                     cluster.error().c_str());
        return 0;
    }
    const std::string database = cluster.newDatabase();
    CommunityStore store(cluster.host("host_bench", database));
    if (auto why = store.open()) {
        std::printf("%s\n", why->c_str());
        return 1;
    }
    int number = 0;
    // ++number gives each of the 7 pushes its own round number (1 to 7) beside a fresh id. A
    // failed push is only printed: its time still counts toward the median.
    const double push = medianMs(7, [&] {
        if (auto why = store.push(NewRoundId(), bigRound(++number)))
            std::printf("push failed: %s\n", why->c_str());
    });
    std::printf("Pushing a round of %d players: %.1f ms (goal: at most 200 ms)\n", kBigRound, push);
    bench::Goal(push <= 200, "pushing a round of 2,000 players within 200 ms");

    // The stored rounds are made by the server itself, as the card would have pushed them
    // (the same rows and totals), so filling takes seconds rather than hours.
    const auto t0 = std::chrono::steady_clock::now();
    std::string error;
    // The stored rounds go into the newest season, the one whose id is the largest; the [0]
    // expects the query to return a row.
    const std::string season = cluster.sql(database, "SELECT max(id) FROM lexitile.seasons")[0];
    // The steps run in order: empty the totals, generate the stored rounds under host_0 to host_2
    // at 3-minute steps, give each of them 200 players cycling through Player1000 to Player1399,
    // and skip rounds whose host is host_bench. Then rebuild the totals per season, world and
    // player from all rounds, and VACUUM ANALYZE so the planner sees the new table sizes before
    // timing.
    const std::vector<std::string> steps = {
        "DELETE FROM lexitile.player_totals",
        "INSERT INTO lexitile.rounds(round_uuid, season_id, host, world, number, "
        "started_at, ended_at, word, grid, time_limit, scored) SELECT gen_random_uuid(), " +
            season +
            ", 'host_' || (g % 3), 'irc://net/#game', g, timestamptz '2026-01-01' + g * "
            "interval '3 minutes', timestamptz '2026-01-01' + g * interval '3 minutes' + "
            "interval '1 minute', 'GRAPEVINE', 'EGRAPVINE', 1, true FROM "
            "generate_series(1, " +
            std::to_string(stored) + ") g",
        std::string("INSERT INTO lexitile.round_players(round_id, seq, player, points, "
                    "raw_text, raw_left_out, words) SELECT r.id, p, 'Player' || (1000 + "
                    "(p * 7 + r.number) % 400), 10, 'grape vine pave rave gave', 0, "
                    "'[[\"GRAPE\",\"accepted\",2],[\"VINE\",\"accepted\",2],[\"PAVE\","
                    "\"accepted\",2],[\"RAVE\",\"accepted\",2],[\"GAVE\",\"accepted\",2]]' "
                    "FROM lexitile.rounds r, generate_series(1, ") +
            std::to_string(kPlayers) + ") p WHERE r.world = 'irc://net/#game' AND r.number <= " +
            std::to_string(stored) + " AND r.host <> 'host_bench'",
        std::string("INSERT INTO lexitile.player_totals SELECT r.season_id, r.world, "
                    "p.player, sum(p.points), count(*), 5 * count(*), 'GRAPE', 2, 0 FROM "
                    "lexitile.rounds r JOIN lexitile.round_players p ON p.round_id = r.id "
                    "GROUP BY 1, 2, 3"),
        std::string("VACUUM ANALYZE")};
    // The first step that reports an error stops the bench with 1, since a half-filled store would
    // make the leaderboard time meaningless.
    for (const std::string& step : steps) {
        cluster.sql(database, step, &error);
        if (!error.empty()) {
            std::printf("filling failed: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("Stored %d rounds of %d players in %.0f s\n", stored, kPlayers,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());

    std::size_t rows = 0;
    const WorkingList banned(Order::Sorted);
    // The timed work is the whole read: the server query, copying each leader's row, and ranking
    // against the banned list. A failed query becomes an empty list through value_or, so the run
    // is still timed and rows is 0.
    const double leaders = medianMs(7, [&] {
        std::vector<LeaderRow> board;
        for (const CommunityLeader& leader :
             store.seasonLeaders(std::nullopt).value_or(std::vector<CommunityLeader>{}))
            board.push_back(leader.row);
        rows = Ranked(std::move(board), banned).size();
    });
    std::printf("Season leaderboard from the server (%zu players): %.2f ms (goal: at most 50 ms)\n",
                rows, leaders);
    bench::Goal(leaders <= 50, "the season's leaderboard from the server within 50 ms");
    // A quick look with fewer rounds is always marked missed, so a shortened run can never pass as
    // the real measurement.
    if (stored < 100000)
        bench::Goal(false, "the leaderboard measured over 100,000 stored rounds");
    // The total bytes of the three tables, divided by the number of rows in rounds. That count
    // includes the seven large pushed rounds, which are also counted in the totals. An empty
    // result prints 0.
    const std::vector<std::string> size =
        cluster.sql(database,
                    "SELECT (pg_total_relation_size('lexitile.rounds') + "
                    "pg_total_relation_size('lexitile.round_players') + "
                    "pg_total_relation_size('lexitile.player_totals')) / (SELECT count(*) FROM "
                    "lexitile.rounds)");
    std::printf("Server's size: %.1f KB a round of %d players\n",
                size.empty() ? 0.0 : std::atof(size[0].c_str()) / 1024.0, kPlayers);
    return bench::GoalsMet();
}
