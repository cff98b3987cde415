// The community's shared season against a real PostgreSQL server: several hosts, one season,
// each round once, names kept as sent, tables newer than the card, and plain errors.
#include "engines/community/CommunityStore.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>

#include "engines/community/CommunityOutbox.h"
#include "engines/community/CommunityWatcher.h"
#include "integration/community/CommunityTesting.h"
#include "support/CaseName.h"

namespace lexitile::test {
namespace {

class CommunityStoreTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Cluster().error(), "");
        database = Cluster().newDatabase();
    }

    CommunitySettings host(const std::string& name) { return Cluster().host(name, database); }
    std::vector<std::string> sql(const std::string& statement) {
        std::string error;
        std::vector<std::string> rows = Cluster().sql(database, statement, &error);
        EXPECT_EQ(error, "") << statement;
        return rows;
    }

    std::string database;
};

// Two hosts, each a process of its own, keep rounds into one season at the same time: every
// round arrives, each names its host, and each player's totals are the sum of their rounds.
TEST_F(CommunityStoreTest, TwoHostsKeepingAtOnceAddUpToTheirRounds) {
    const std::vector<std::string> hosts = {"host_ann", "host_bob"};
    std::vector<CommunitySettings> logins;
    for (const std::string& name : hosts)
        logins.push_back(host(name));
    std::vector<pid_t> children;
    for (std::size_t h = 0; h < logins.size(); ++h) {
        const pid_t child = ::fork();
        if (child == 0) {
            CommunityStore store(logins[h]);
            int failures = store.open() ? 1 : 0;
            for (int minute = 0; minute < 12 && failures == 0; ++minute) {
                // Both worlds share players' names; the busiest names are in every round.
                const std::string world = minute % 3 == 0 ? "discord://guild/1" : "irc://net/#g";
                const auto round = CommunityRoundAt(minute, world, {"Ann", "Cy", hosts[h]},
                                                    static_cast<int>(h) + minute);
                failures += store.push(NewRoundId(), round) ? 1 : 0;
            }
            ::_exit(failures);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    EXPECT_EQ(sql("SELECT count(*) FROM lexitile.rounds"), std::vector<std::string>{"24"});
    EXPECT_EQ(sql("SELECT string_agg(host || ':' || n, ',' ORDER BY host) FROM (SELECT host, "
                  "count(*) n FROM lexitile.rounds GROUP BY host) h"),
              std::vector<std::string>{"host_ann:12,host_bob:12"});
    // Every player's totals, against the sum of the rounds themselves.
    EXPECT_EQ(sql("SELECT count(*) FROM lexitile.player_totals t FULL JOIN (SELECT r.season_id, "
                  "r.world, p.player, sum(p.points) pts, count(*) n FROM lexitile.rounds r "
                  "JOIN lexitile.round_players p ON p.round_id = r.id GROUP BY 1, 2, 3) s "
                  "USING (season_id, world, player) WHERE t.points IS DISTINCT FROM s.pts "
                  "OR t.rounds IS DISTINCT FROM s.n"),
              std::vector<std::string>{"0"});

    CommunityStore reader(host("host_ann"));
    ASSERT_EQ(reader.open(), std::nullopt);
    const auto leaders = reader.seasonLeaders(std::nullopt);
    ASSERT_TRUE(leaders);
    std::map<std::pair<std::string, std::string>, long long> points;
    for (const CommunityLeader& leader : *leaders)
        points[{leader.world, leader.row.name}] = leader.row.points;
    // Ann on IRC: minutes 1,2,4,5,7,8,10,11 from both hosts (h + minute each).
    EXPECT_EQ((points[{"irc://net/#g", "Ann"}]), 2 * (1 + 2 + 4 + 5 + 7 + 8 + 10 + 11) + 8);
    EXPECT_EQ((points[{"discord://guild/1", "Ann"}]), 2 * (0 + 3 + 6 + 9) + 4);
}

// A push repeated (its answer lost on the way back) is kept and counted once.
TEST_F(CommunityStoreTest, ARepeatedPushIsCountedOnce) {
    CommunityStore store(host("host_ann"));
    ASSERT_EQ(store.open(), std::nullopt);
    const std::string id = NewRoundId();
    const RoundRecord round = CommunityRoundAt(0, "irc://net/#g", {"Ann", "Bob"}, 7);
    ASSERT_EQ(store.push(id, round), std::nullopt);
    ASSERT_EQ(store.push(id, round), std::nullopt);
    EXPECT_EQ(sql("SELECT count(*) FROM lexitile.rounds"), std::vector<std::string>{"1"});
    EXPECT_EQ(sql("SELECT points || '/' || rounds FROM lexitile.player_totals ORDER BY player"),
              (std::vector<std::string>{"7/1", "7/1"}));
}

// Names, words and messages that are SQL (or odd bytes) are kept exactly as they were sent.
TEST_F(CommunityStoreTest, TextThatIsSqlIsKeptAsItIs) {
    const std::vector<std::string> names = {
        "Robert'); DROP TABLE rounds;--", "$1", "\"quoted\"", "back\\slash", "Zoë", "E'\\x00'"};
    RoundRecord round = CommunityRoundAt(0, "irc://net/#'; DELETE FROM seasons;--", names);
    round.players[0].rawText = "'); TRUNCATE player_totals;--";
    round.players[1].words = {{"'; SELECT pg_sleep(9);--", "misspelled", 0}};
    CommunityStore store(host("host_ann"));
    ASSERT_EQ(store.open(), std::nullopt);
    ASSERT_EQ(store.push(NewRoundId(), round), std::nullopt);

    const auto tonight = store.tonight();
    ASSERT_TRUE(tonight);
    ASSERT_EQ(tonight->size(), 1u);
    const RoundRecord& back = tonight->front().round;
    EXPECT_EQ(back.world, round.world);
    ASSERT_EQ(back.players.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(back.players[i].name, names[i]);
        ASSERT_EQ(back.players[i].words.size(), round.players[i].words.size());
        EXPECT_EQ(back.players[i].words[0].word, round.players[i].words[0].word);
    }
    EXPECT_EQ(back.players[0].rawText, round.players[0].rawText);
    // Every player has a line, the one with no word accepted too.
    EXPECT_EQ(sql("SELECT count(*) FROM lexitile.player_totals"),
              std::vector<std::string>{std::to_string(names.size())});
    EXPECT_EQ(sql("SELECT count(*) FROM lexitile.seasons"), std::vector<std::string>{"1"});
}

// Tables a newer card made are never written: not by a card that connects afterwards, nor by
// one that was connected when they changed.
TEST_F(CommunityStoreTest, TablesOfANewerCardAreNotWritten) {
    CommunityStore connected(host("host_ann"));
    ASSERT_EQ(connected.open(), std::nullopt);
    ASSERT_EQ(connected.push(NewRoundId(), CommunityRoundAt(0, "practice", {"Ann"})), std::nullopt);
    sql("UPDATE lexitile.lexitile_schema SET version = 99");

    const auto refused = connected.push(NewRoundId(), CommunityRoundAt(1, "practice", {"Ann"}));
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("newer Lexitile"), std::string::npos) << *refused;
    EXPECT_NE(refused->find("Update this card"), std::string::npos) << *refused;
    // Nor is a season begun.
    EXPECT_EQ(connected.startSeason("Winter", "2026-12-13T21:00:00Z", NewRoundId()), refused);
    CommunityStore later(host("host_bob"));
    EXPECT_EQ(later.open(), refused);
    EXPECT_EQ(sql("SELECT count(*) FROM lexitile.rounds"), std::vector<std::string>{"1"});
    EXPECT_EQ(sql("SELECT count(*) FROM lexitile.seasons"), std::vector<std::string>{"1"});
}

// Tables of the version before (with rounds) are taken forward: their rounds were English, and
// a round's language is kept from then on.
TEST_F(CommunityStoreTest, TheRoundsLanguageIsKeptAndOlderRoundsAreEnglish) {
    {
        CommunityStore first(host("host_ann"));
        ASSERT_EQ(first.open(), std::nullopt);
        ASSERT_EQ(first.push(NewRoundId(), CommunityRoundAt(0, "practice", {"Ann"})), std::nullopt);
    }
    // The round as a card of the version before left it.
    sql("ALTER TABLE lexitile.rounds DROP COLUMN language");
    sql("UPDATE lexitile.lexitile_schema SET version = 1");

    CommunityStore store(host("host_bob"));
    ASSERT_EQ(store.open(), std::nullopt);
    EXPECT_EQ(sql("SELECT version FROM lexitile.lexitile_schema"), std::vector<std::string>{"2"});
    RoundRecord german = CommunityRoundAt(1, "practice", {"Ann"});
    german.language = "de";
    german.word = "ABENDROT";
    ASSERT_EQ(store.push(NewRoundId(), german), std::nullopt);
    const auto tonight = store.tonight();
    ASSERT_TRUE(tonight);
    ASSERT_EQ(tonight->size(), 2u);
    EXPECT_EQ((*tonight)[0].round.language, "en_US");
    EXPECT_EQ((*tonight)[1].round.language, "de");
}

// A round this host corrected replaces its players' points and words on the server, and their
// season's totals are counted again: the same correction twice ends as once, another host's
// round is left alone, and the other hosts hear of it.
TEST_F(CommunityStoreTest, ACorrectedRoundIsCountedAgainOnce) {
    CommunityStore ann(host("host_ann"));
    CommunityStore bob(host("host_bob"));
    CommunityStore listening(host("host_cy"));
    ASSERT_EQ(ann.open(), std::nullopt);
    ASSERT_EQ(bob.open(), std::nullopt);
    ASSERT_EQ(listening.open(), std::nullopt);
    ASSERT_EQ(listening.listen(), std::nullopt);
    const RoundRecord kept = CommunityRoundAt(0, "irc://net/#g", {"Ann", "Bob"}, 3);
    const std::string id = NewRoundId();
    ASSERT_EQ(ann.push(id, kept), std::nullopt);
    ASSERT_EQ(ann.push(NewRoundId(), CommunityRoundAt(1, "irc://net/#g", {"Ann"}, 4)),
              std::nullopt);
    // Bob's card kept a round with the same world, start and number: not Ann's to correct.
    ASSERT_EQ(bob.push(NewRoundId(), kept), std::nullopt);

    RoundRecord corrected = kept;
    corrected.players[0].points = 0;
    corrected.players[0].words = {{"VINE", "misspelled", 0}};
    corrected.players[1].points = 5;
    corrected.players[1].words = {{"VINE", "accepted", 3}, {"GRAPE", "accepted", 2}};
    ASSERT_EQ(ann.correct(corrected), std::nullopt);
    ASSERT_EQ(ann.correct(corrected), std::nullopt);

    EXPECT_EQ(
        sql("SELECT string_agg(r.host || ':' || p.player || '=' || p.points, ',' "
            "ORDER BY r.id, p.seq) FROM lexitile.rounds r JOIN lexitile.round_players p "
            "ON p.round_id = r.id WHERE r.number = 1"),
        std::vector<std::string>{"host_ann:Ann=0,host_ann:Bob=5,host_bob:Ann=3,host_bob:Bob=3"});
    // Ann: 0 + 4 + 3 from Bob's card; Bob: 5 + 3, with two words more than before.
    EXPECT_EQ(sql("SELECT player || ' ' || points || '/' || rounds || '/' || words_accepted "
                  "FROM lexitile.player_totals ORDER BY player"),
              (std::vector<std::string>{"Ann 7/3/2", "Bob 8/2/3"}));

    std::vector<std::string> heard;
    bool alive = true;
    for (int tries = 0; tries < 100 && heard.size() < 5 && alive; ++tries) {
        pollfd socket{listening.connection().socket(), POLLIN, 0};
        ::poll(&socket, 1, 100);
        for (std::string& payload :
             listening.connection().notifications(CommunityStore::kRoundsChannel, alive))
            heard.push_back(std::move(payload));
    }
    // Three rounds kept, then the correction twice.
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[3], id);
    EXPECT_EQ(heard[4], id);
}

using lexitile::test::PrintTo;
struct ConnectionCase {
    const char* name;
    CommunitySettings (*settings)(const std::string& database);
    const char* says;
};

const ConnectionCase kConnectionCases[] = {
    {"bad password",
     [](const std::string& db) {
         CommunitySettings s = Cluster().host("host_ann", db);
         s.password = "not-" + s.password;
         return s;
     },
     "did not accept the user name and password"},
    {"no such database",
     [](const std::string&) { return Cluster().host("host_ann", "no_such_db"); },
     "has no database named \"no_such_db\""},
    {"nothing listening",
     [](const std::string& db) {
         CommunitySettings s = Cluster().host("host_ann", db);
         s.port = 1;
         return s;
     },
     "refused the connection"},
    {"TLS asked of a server without it",
     [](const std::string& db) {
         CommunitySettings s = Cluster().host("host_ann", db);
         s.tlsMode = "require";
         return s;
     },
     "failed the TLS check"},
    {"no such host",
     [](const std::string& db) {
         CommunitySettings s = Cluster().host("host_ann", db);
         s.host = "no-such-host.invalid";
         return s;
     },
     "cannot be reached"},
};

class ConnectionErrorTest : public CommunityStoreTest,
                            public testing::WithParamInterface<ConnectionCase> {};

// What went wrong is said plainly, and the password is never in it.
TEST_P(ConnectionErrorTest, SaysWhatWentWrong) {
    const CommunitySettings settings = GetParam().settings(database);
    CommunityStore store(settings);
    const auto why = store.open();
    ASSERT_TRUE(why);
    EXPECT_NE(why->find(GetParam().says), std::string::npos) << *why;
    EXPECT_EQ(why->find(settings.password), std::string::npos) << *why;
    EXPECT_FALSE(store.isOpen());
}
INSTANTIATE_TEST_SUITE_P(Cases, ConnectionErrorTest, testing::ValuesIn(kConnectionCases));

// Tonight is the latest sitting across every host, each round naming its host and world; the
// season counts from its start for every host; all time counts every season; a name in two
// worlds is two players.
TEST_F(CommunityStoreTest, TheThreeViewsSpanEveryHost) {
    CommunityStore ann(host("host_ann"));
    CommunityStore bob(host("host_bob"));
    ASSERT_EQ(ann.open(), std::nullopt);
    ASSERT_EQ(bob.open(), std::nullopt);
    RoundRecord lastNight = CommunityRoundAt(0, "irc://net/#g", {"Ann"}, 5);
    lastNight.startedUtc = "2026-12-12T20:00:00Z";
    lastNight.endedUtc = "2026-12-12T20:01:00Z";
    ASSERT_EQ(ann.push(NewRoundId(), lastNight), std::nullopt);
    ASSERT_EQ(bob.startSeason("Winter", "2026-12-13T19:00:00Z"), std::nullopt);
    ASSERT_EQ(ann.push(NewRoundId(), CommunityRoundAt(2, "irc://net/#g", {"Ann"}, 2)),
              std::nullopt);
    ASSERT_EQ(bob.push(NewRoundId(), CommunityRoundAt(1, "discord://guild/1", {"Ann"}, 4)),
              std::nullopt);

    const auto tonight = ann.tonight();
    ASSERT_TRUE(tonight);
    ASSERT_EQ(tonight->size(), 2u);
    EXPECT_EQ((*tonight)[0].host, "host_bob");
    EXPECT_EQ((*tonight)[0].round.world, "discord://guild/1");
    EXPECT_EQ((*tonight)[1].host, "host_ann");
    EXPECT_EQ((*tonight)[1].round.startedUtc, "2026-12-13T20:02:00Z");

    const auto season = ann.currentSeason();
    ASSERT_TRUE(season);
    EXPECT_EQ(season->name, "Winter");
    const auto seasonRows = ann.seasonLeaders(std::nullopt);
    const auto allTime = ann.allTimeLeaders();
    ASSERT_TRUE(seasonRows && allTime);
    std::map<std::string, long long> inSeason, ever;
    for (const auto& row : *seasonRows)
        inSeason[row.world] += row.row.points;
    for (const auto& row : *allTime)
        ever[row.world] += row.row.points;
    EXPECT_EQ(inSeason,
              (std::map<std::string, long long>{{"discord://guild/1", 4}, {"irc://net/#g", 2}}));
    EXPECT_EQ(ever,
              (std::map<std::string, long long>{{"discord://guild/1", 4}, {"irc://net/#g", 7}}));
}

// A card listening hears of another host's round once it is committed, without asking.
TEST_F(CommunityStoreTest, AnotherHostsRoundIsHeardOf) {
    CommunityStore listening(host("host_ann"));
    CommunityStore keeping(host("host_bob"));
    ASSERT_EQ(listening.open(), std::nullopt);
    ASSERT_EQ(keeping.open(), std::nullopt);
    ASSERT_EQ(listening.listen(), std::nullopt);
    const std::string id = NewRoundId();
    ASSERT_EQ(keeping.push(id, CommunityRoundAt(0, "practice", {"Ann"})), std::nullopt);

    std::vector<std::string> heard;
    bool alive = true;
    for (int tries = 0; tries < 100 && heard.empty() && alive; ++tries) {
        pollfd socket{listening.connection().socket(), POLLIN, 0};
        ::poll(&socket, 1, 100);
        heard = listening.connection().notifications(CommunityStore::kRoundsChannel, alive);
    }
    EXPECT_EQ(heard, std::vector<std::string>{id});
}

// What the results window's community tab follows: it reads the views on connecting, and again
// when another host keeps a round, without asking the server in between.
TEST_F(CommunityStoreTest, TheWatcherFollowsAnotherHostsRounds) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<CommunityViews> readings;
    CommunityWatcher watcher(host("host_ann"), [&](const CommunityViews& views) {
        std::lock_guard lock(mutex);
        readings.push_back(views);
        changed.notify_all();
    });
    auto readingsWhere = [&](auto done) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60), [&] { return done(readings); });
    };
    ASSERT_TRUE(readingsWhere([](const auto& seen) { return !seen.empty(); }));
    EXPECT_EQ(readings.front().problem, "");
    EXPECT_TRUE(readings.front().tonight.empty());

    CommunityStore keeping(host("host_bob"));
    ASSERT_EQ(keeping.open(), std::nullopt);
    ASSERT_EQ(keeping.push(NewRoundId(), CommunityRoundAt(0, "irc://net/#g", {"Ann"}, 6)),
              std::nullopt);
    ASSERT_TRUE(readingsWhere([](const auto& seen) { return !seen.back().tonight.empty(); }));
    std::lock_guard lock(mutex);
    const CommunityViews& last = readings.back();
    EXPECT_EQ(last.tonight.front().host, "host_bob");
    ASSERT_EQ(last.seasonLeaders.size(), 1u);
    EXPECT_EQ(last.seasonLeaders.front().row.points, 6);
}

}  // namespace
}  // namespace lexitile::test
