// The results database: rounds kept whole and read back, the schema's version and its
// migration from the first one, one transaction per round, and damaged files moved aside.
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>

#include "core/results/Leaderboard.h"
#include "core/results/UtcText.h"
#include "engines/results/SqliteResultsStore.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {
namespace fs = std::filesystem;

constexpr double kMay1 = 1714593600;  // 2024-05-01 20:00:00 UTC

RoundRecord roundOf(int number, std::vector<PlayerRound> players) {
    RoundRecord round;
    round.startedUtc = "2024-05-01T20:0" + std::to_string(number) + ":00Z";
    round.endedUtc = "2024-05-01T20:0" + std::to_string(number) + ":59Z";
    round.number = number;
    round.word = "STARTLING";
    round.grid = "TSARTLGNI";
    round.timeLimitMinutes = 3;
    round.world = "irc://irc.example.org:6667/#words";
    round.players = std::move(players);
    return round;
}

PlayerRound player(std::string name, std::vector<JudgedWord> words) {
    PlayerRound p;
    p.name = std::move(name);
    for (const JudgedWord& word : words)
        p.points += word.points;
    p.rawText = p.name + ": ...";
    p.words = std::move(words);
    return p;
}

// Reads one value with SQLite's own interface, as any other program would see the file.
std::string sqlValue(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string value = "(none)";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

void sqlRun(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(code, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class ResultsFile : public testing::Test {
protected:
    fs::path file() const { return work / SqliteResultsStore::kFileName; }
    test::TempFolder work;
};

TEST_F(ResultsFile, KeepsEachRoundWholeAndReadsTonightBack) {
    {
        SqliteResultsStore store(file(), kMay1);
        // A run without rounds leaves no file behind.
        EXPECT_FALSE(store.isOpen());
        EXPECT_FALSE(fs::exists(file()));
        EXPECT_THAT(store.takeProblems(), SizeIs(0));
        // Whatever bytes a word holds come back as they went in.
        const std::string odd = "a\"b\\c\td\n\x01\xff";
        PlayerRound ann = player(
            "Ann", {{"start", "accepted", 5}, {"rain", "middle letter", 0}, {odd, "length", 0}});
        ann.rawText = "Ann: start rain";
        ann.rawLeftOut = 17;
        EXPECT_EQ(store.keepRound(roundOf(1, {ann, player("O'Brien; DROP TABLE rounds", {})})),
                  std::nullopt);
        RoundRecord german = roundOf(2, {player("Ann", {{"startling", "accepted", 20}})});
        german.language = "de";
        EXPECT_EQ(store.keepRound(german), std::nullopt);

        const std::vector<RoundRecord> tonight = store.tonight();
        ASSERT_THAT(tonight, SizeIs(2));
        EXPECT_EQ(tonight[0].number, 1);
        EXPECT_EQ(tonight[0].grid, "TSARTLGNI");
        EXPECT_EQ(tonight[0].world, "irc://irc.example.org:6667/#words");
        EXPECT_EQ(tonight[0].startedUtc, "2024-05-01T20:01:00Z");
        EXPECT_EQ(tonight[0].language, "en_US");
        EXPECT_EQ(tonight[1].language, "de");
        ASSERT_THAT(tonight[0].players, SizeIs(2));
        EXPECT_EQ(tonight[0].players[0].rawText, "Ann: start rain");
        EXPECT_EQ(tonight[0].players[0].rawLeftOut, 17u);
        ASSERT_THAT(tonight[0].players[0].words, SizeIs(3));
        EXPECT_EQ(tonight[0].players[0].words[0].word, "start");
        EXPECT_EQ(tonight[0].players[0].words[0].points, 5);
        EXPECT_EQ(tonight[0].players[0].words[1].verdict, "middle letter");
        EXPECT_EQ(tonight[0].players[0].words[2].word, odd);
        EXPECT_THAT(tonight[0].players[1].words, SizeIs(0));
        EXPECT_EQ(tonight[0].players[1].name, "O'Brien; DROP TABLE rounds");
    }
    EXPECT_EQ(sqlValue(file(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(sqlValue(file(), "PRAGMA user_version"),
              std::to_string(SqliteResultsStore::kSchemaVersion));
    EXPECT_EQ(sqlValue(file(), "SELECT COUNT(*) FROM rounds"), "2");

    // Tonight is the latest sitting, whenever the program is started again; the season goes
    // on.
    SqliteResultsStore next(file(), kMay1 + 86400);
    EXPECT_EQ(next.tonight().size(), 2u);
    const std::vector<LeaderRow> season = Ranked(next.seasonLeaders(std::nullopt), WorkingList());
    ASSERT_THAT(season, SizeIs(2));
    EXPECT_EQ(season[0].name, "Ann");
    EXPECT_EQ(season[0].points, 25);
    EXPECT_EQ(season[0].rounds, 2);
    EXPECT_EQ(season[0].wordsAccepted, 2);
    EXPECT_EQ(season[0].bestWord, "startling");
    EXPECT_EQ(season[0].nines, 1);
}

TEST_F(ResultsFile, ARoundThatCannotBeWrittenWholeLeavesNothingBehind) {
    SqliteResultsStore store(file(), kMay1);
    ASSERT_EQ(store.keepRound(roundOf(1, {player("Ann", {{"tart", "accepted", 4}})})),
              std::nullopt);
    // A word the database refuses half-way through the round.
    sqlRun(file(),
           "CREATE TRIGGER refuse BEFORE INSERT ON round_players WHEN NEW.words LIKE '%\"boom\"%' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const auto failure = store.keepRound(roundOf(
        2, {player("Ann", {{"start", "accepted", 5}}), player("Bob", {{"boom", "length", 0}})}));
    ASSERT_TRUE(failure.has_value());
    EXPECT_THAT(*failure, HasSubstr("refused"));
    EXPECT_EQ(sqlValue(file(), "SELECT COUNT(*) FROM rounds"), "1");
    EXPECT_EQ(sqlValue(file(), "SELECT COUNT(*) FROM round_players"), "1");
    EXPECT_EQ(sqlValue(file(), "SELECT points FROM player_totals WHERE player = 'Ann'"), "4");
    // And the next round is kept as usual.
    EXPECT_EQ(store.keepRound(roundOf(3, {player("Ann", {{"rant", "accepted", 4}})})),
              std::nullopt);
    EXPECT_THAT(store.tonight(), SizeIs(2));
}

// The tables as the first version made them.
const std::string kFirstVersion = R"sql(
CREATE TABLE seasons(id INTEGER PRIMARY KEY, name TEXT NOT NULL, started_utc TEXT NOT NULL);
CREATE TABLE runs(id INTEGER PRIMARY KEY, started_utc TEXT NOT NULL);
CREATE TABLE rounds(id INTEGER PRIMARY KEY, run_id INTEGER NOT NULL REFERENCES runs(id),
    season_id INTEGER NOT NULL REFERENCES seasons(id), number INTEGER NOT NULL,
    started_utc TEXT NOT NULL, ended_utc TEXT NOT NULL, word TEXT NOT NULL, grid TEXT NOT NULL,
    time_limit INTEGER NOT NULL, world TEXT NOT NULL);
CREATE TABLE round_players(id INTEGER PRIMARY KEY, round_id INTEGER NOT NULL REFERENCES rounds(id),
    player TEXT NOT NULL, points INTEGER NOT NULL, raw_text TEXT NOT NULL,
    raw_left_out INTEGER NOT NULL);
CREATE TABLE words(round_player_id INTEGER NOT NULL REFERENCES round_players(id),
    word TEXT NOT NULL, verdict TEXT NOT NULL, points INTEGER NOT NULL);
)sql";

// What the second version added to them.
const std::string kSecondVersion = R"sql(
CREATE INDEX rounds_by_run ON rounds(run_id);
CREATE INDEX round_players_by_round ON round_players(round_id);
CREATE INDEX words_by_player ON words(round_player_id);
CREATE TABLE player_totals(season_id INTEGER NOT NULL REFERENCES seasons(id),
    player TEXT NOT NULL, points INTEGER NOT NULL, rounds INTEGER NOT NULL,
    words_accepted INTEGER NOT NULL, best_word TEXT, best_points INTEGER,
    nines INTEGER NOT NULL, PRIMARY KEY(season_id, player)) WITHOUT ROWID;
)sql";

// Two rounds of one run, with a word of awkward bytes among Bob's, kept one row a word as the
// first two versions kept them.
const std::string kTwoRounds = R"sql(
INSERT INTO seasons VALUES(1, 'Spring', '2024-03-01T00:00:00Z');
INSERT INTO runs VALUES(1, '2024-03-02T19:00:00Z');
INSERT INTO rounds VALUES(1, 1, 1, 1, 'a', 'b', 'STARTLING', 'STARTLING', 3, 'practice');
INSERT INTO rounds VALUES(2, 1, 1, 2, 'a', 'b', 'PACEMAKER', 'PACEMAKER', 3, 'practice');
INSERT INTO round_players VALUES(1, 1, 'Ann', 25, '', 0);
INSERT INTO round_players VALUES(2, 1, 'Bob', 0, '', 0);
INSERT INTO round_players VALUES(3, 2, 'Ann', 9, '', 0);
INSERT INTO round_players VALUES(4, 2, 'Cy', 0, '', 0);
INSERT INTO words VALUES(1, 'start', 'accepted', 5);
INSERT INTO words VALUES(1, 'startling', 'accepted', 20);
INSERT INTO words VALUES(2, 'gnilt', 'misspelled', 0);
INSERT INTO words VALUES(2, 'a"b\' || char(9) || 'c', 'letter supply', 0);
INSERT INTO words VALUES(3, 'pace', 'accepted', 4);
INSERT INTO words VALUES(3, 'maker', 'accepted', 5);
)sql";

std::vector<std::string> wordsOf(const PlayerRound& player) {
    std::vector<std::string> words;
    for (const JudgedWord& word : player.words)
        words.push_back(word.word + " " + word.verdict + " " + std::to_string(word.points));
    return words;
}

// A file of the first version, written as that version wrote it, is migrated on opening
// and its players' totals are made from the rounds it holds.
TEST_F(ResultsFile, AFileOfTheFirstVersionIsMigrated) {
    sqlRun(file(), (kFirstVersion + kTwoRounds + "PRAGMA user_version = 1;").c_str());
    SqliteResultsStore store(file(), kMay1);
    ASSERT_TRUE(store.isOpen());
    EXPECT_EQ(sqlValue(file(), "PRAGMA user_version"),
              std::to_string(SqliteResultsStore::kSchemaVersion));
    std::vector<LeaderRow> season = Ranked(store.seasonLeaders(std::nullopt), WorkingList());
    ASSERT_THAT(season, SizeIs(3));
    EXPECT_EQ(season[0].name, "Ann");
    EXPECT_EQ(season[0].points, 34);
    EXPECT_EQ(season[0].rounds, 2);
    EXPECT_EQ(season[0].wordsAccepted, 4);
    EXPECT_EQ(season[0].bestWord, "startling");
    EXPECT_EQ(season[0].bestWordPoints, 20);
    EXPECT_EQ(season[0].nines, 1);
    EXPECT_EQ(season[1].name, "Bob");
    EXPECT_EQ(season[1].bestWord, "");
    EXPECT_EQ(store.currentSeason()->name, "Spring");
    // Every round before languages were English.
    EXPECT_EQ(sqlValue(file(), "SELECT DISTINCT language FROM rounds"), "en_US");

    ASSERT_EQ(store.keepRound(roundOf(3, {player("Bob", {{"tart", "accepted", 4}})})),
              std::nullopt);
    season = Ranked(store.seasonLeaders(std::nullopt), WorkingList());
    EXPECT_EQ(season[1].points, 4);
    EXPECT_EQ(season[1].bestWord, "tart");
}

// A file of the second version keeps its rounds' words, in the order they were sent, in its
// players' rows; its totals are left as they were, and new rounds go on as before.
TEST_F(ResultsFile, AFileOfTheSecondVersionIsMigrated) {
    sqlRun(file(), (kFirstVersion + kSecondVersion + kTwoRounds + R"sql(
INSERT INTO player_totals VALUES(1, 'Ann', 34, 2, 4, 'startling', 20, 1);
INSERT INTO player_totals VALUES(1, 'Bob', 0, 1, 0, NULL, NULL, 0);
INSERT INTO player_totals VALUES(1, 'Cy', 0, 1, 0, NULL, NULL, 0);
PRAGMA user_version = 2;
)sql")
                       .c_str());
    {
        SqliteResultsStore last(file(), kMay1);
        ASSERT_TRUE(last.isOpen());
        EXPECT_EQ(sqlValue(file(), "PRAGMA user_version"),
                  std::to_string(SqliteResultsStore::kSchemaVersion));
        EXPECT_EQ(sqlValue(file(), "SELECT COUNT(*) FROM sqlite_master WHERE name = 'words'"), "0");
        EXPECT_EQ(sqlValue(file(), "SELECT COUNT(*) FROM rounds WHERE scored = 1"), "2");
        EXPECT_EQ(sqlValue(file(), "PRAGMA integrity_check"), "ok");
        const std::vector<RoundRecord> rounds = last.tonight();
        ASSERT_THAT(rounds, SizeIs(2));
        ASSERT_THAT(rounds[0].players, SizeIs(2));
        ASSERT_THAT(rounds[1].players, SizeIs(2));
        EXPECT_THAT(wordsOf(rounds[0].players[0]),
                    ElementsAre("start accepted 5", "startling accepted 20"));
        EXPECT_THAT(wordsOf(rounds[0].players[1]),
                    ElementsAre("gnilt misspelled 0", "a\"b\\\tc letter supply 0"));
        EXPECT_THAT(wordsOf(rounds[1].players[0]),
                    ElementsAre("pace accepted 4", "maker accepted 5"));
        EXPECT_THAT(rounds[1].players[1].words, SizeIs(0));
        EXPECT_EQ(rounds[1].players[1].name, "Cy");
    }
    SqliteResultsStore store(file(), kMay1);
    ASSERT_EQ(store.keepRound(roundOf(3, {player("Ann", {{"tart", "accepted", 4}})})),
              std::nullopt);
    const std::vector<LeaderRow> season = Ranked(store.seasonLeaders(std::nullopt), WorkingList());
    ASSERT_THAT(season, SizeIs(3));
    EXPECT_EQ(season[0].name, "Ann");
    EXPECT_EQ(season[0].points, 38);
    EXPECT_EQ(season[0].rounds, 3);
    EXPECT_EQ(season[0].bestWord, "startling");
    // Times that cannot be read part no sitting: the old rounds are tonight's too.
    ASSERT_EQ(store.tonight().size(), 3u);
    EXPECT_THAT(wordsOf(store.tonight()[2].players[0]), ElementsAre("tart accepted 4"));
}

// A round the card was closed on keeps its answers, and counts for no leaderboard.
TEST_F(ResultsFile, AStoppedRoundIsKeptButCountsForNoLeaderboard) {
    SqliteResultsStore store(file(), kMay1);
    ASSERT_EQ(store.keepRound(roundOf(1, {player("Ann", {{"start", "accepted", 5}})})),
              std::nullopt);
    RoundRecord stopped = roundOf(2, {player("Ann", {{"tart", "not judged", 0}}),
                                      player("Zed", {{"rant", "not judged", 0}})});
    stopped.scored = false;
    ASSERT_EQ(store.keepRound(stopped), std::nullopt);

    const std::vector<RoundRecord> tonight = store.tonight();
    ASSERT_THAT(tonight, SizeIs(2));
    EXPECT_TRUE(tonight[0].scored);
    EXPECT_FALSE(tonight[1].scored);
    EXPECT_THAT(wordsOf(tonight[1].players[1]), ElementsAre("rant not judged 0"));
    const std::vector<LeaderRow> season = Ranked(store.seasonLeaders(std::nullopt), WorkingList());
    ASSERT_THAT(season, SizeIs(1));  // Zed answered only in the stopped round
    EXPECT_EQ(season[0].name, "Ann");
    EXPECT_EQ(season[0].rounds, 1);
    EXPECT_EQ(season[0].points, 5);
    EXPECT_THAT(Ranked(LeadersOf(tonight), WorkingList()), SizeIs(1));
}

// A leaderboard of one language counts that language's scored rounds alone: tonight, in the
// current season, and over every season.
TEST_F(ResultsFile, LeaderboardsOfOneLanguageCountItsRoundsAlone) {
    SqliteResultsStore store(file(), kMay1);
    const auto keep = [&](int number, const std::string& language, bool scored,
                          std::vector<PlayerRound> players) {
        RoundRecord round = roundOf(number, std::move(players));
        round.language = language;
        round.scored = scored;
        ASSERT_EQ(store.keepRound(round), std::nullopt);
    };
    keep(1, "de", true, {player("Ann", {{"bärte", "accepted", 5}})});
    ASSERT_EQ(store.startSeason("Winter", "2024-05-01T20:02:30Z"), std::nullopt);
    keep(3, "en_US", true, {player("Ann", {{"start", "accepted", 5}}), player("Bob", {})});
    keep(4, "de", true,
         {player("Bob", {{"abblättre", "accepted", 20}}), player("Ann", {{"tür", "accepted", 3}})});
    keep(5, "de", false, {player("Zed", {{"rast", "not judged", 0}})});

    const auto board = [&](LeaderScope scope, const std::string& language) {
        std::vector<std::string> rows;
        for (const LeaderRow& row : Leaderboard(store, scope, WorkingList(), language))
            rows.push_back(row.name + " " + std::to_string(row.points) + "/" +
                           std::to_string(row.rounds) + " " + row.bestWord);
        return rows;
    };
    EXPECT_THAT(board(LeaderScope::Tonight, "de"),
                ElementsAre("Bob 20/1 abblättre", "Ann 8/2 bärte"));
    EXPECT_THAT(board(LeaderScope::Season, "de"), ElementsAre("Bob 20/1 abblättre", "Ann 3/1 tür"));
    EXPECT_THAT(board(LeaderScope::AllTime, "de"),
                ElementsAre("Bob 20/1 abblättre", "Ann 8/2 bärte"));
    EXPECT_THAT(board(LeaderScope::Season, "en_US"), ElementsAre("Ann 5/1 start", "Bob 0/1 "));
    EXPECT_THAT(board(LeaderScope::AllTime, "fr"), SizeIs(0));
    // Every language together, as before.
    EXPECT_THAT(Leaderboard(store, LeaderScope::AllTime, WorkingList()), SizeIs(2));
}

TEST_F(ResultsFile, AFileWrittenByANewerProgramIsLeftAlone) {
    sqlRun(file(), "CREATE TABLE future(x); PRAGMA user_version = 99;");
    SqliteResultsStore store(file(), kMay1);
    EXPECT_FALSE(store.isOpen());
    const std::vector<std::string> problems = store.takeProblems();
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_THAT(problems[0], HasSubstr("newer"));
    EXPECT_FALSE(store.movedAside().has_value());
    EXPECT_EQ(sqlValue(file(), "PRAGMA user_version"), "99");
    EXPECT_TRUE(store.keepRound(roundOf(1, {})).has_value());
}

// A file with nothing that can be read is told to the host in plain words, moved aside with
// the date in its name (never deleted), and a new file takes the rounds.
TEST_F(ResultsFile, ADamagedOrUnreadableFileIsMovedAsideAndANewOneStarted) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> spoil;
        std::string why;
    };
    const std::vector<Case> cases = {
        {"not a database",
         [](const fs::path& f) {
             std::ofstream(f) << "these are not the rounds you are looking for";
         },
         "(it is not a results file)"},
        {"a folder in its place", [](const fs::path& f) { fs::create_directory(f); },
         "(it is a folder)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path f = folder / SqliteResultsStore::kFileName;
        c.spoil(f);
        const auto before = fs::is_directory(f) ? std::uintmax_t{0} : fs::file_size(f);
        std::ostringstream log;
        SqliteResultsStore store(f, kMay1, log);
        EXPECT_FALSE(fs::exists(f)) << "the new file comes with the first round";
        const std::vector<std::string> problems = store.takeProblems();
        ASSERT_THAT(problems, SizeIs(1));
        EXPECT_THAT(problems[0], HasSubstr("moved"));
        EXPECT_THAT(problems[0], HasSubstr(f.string() + " could not be read " + c.why));
        EXPECT_THAT(log.str(), HasSubstr(f.string()));
        ASSERT_TRUE(store.movedAside().has_value());
        EXPECT_EQ(store.movedAside()->filename(), "lexitile-damaged-2024-05-01-200000.sqlite");
        EXPECT_THAT(problems[0], HasSubstr("lexitile-damaged-2024-05-01-200000.sqlite"));
        if (before > 0) {
            EXPECT_EQ(fs::file_size(*store.movedAside()), before);
        }
        EXPECT_EQ(store.keepRound(roundOf(1, {player("Ann", {{"tart", "accepted", 4}})})),
                  std::nullopt);
        EXPECT_THAT(store.tonight(), SizeIs(1));
    }
}

// A round of the evening of May 1st (and on into the night): it starts `minutes` after 20:00
// UTC and lasts three minutes, Ann and Bob scoring 4 and 5.
RoundRecord roundAt(int number, int minutes) {
    RoundRecord round = roundOf(number, {player("Ann", {{"tart", "accepted", 4}}),
                                         player("Bob", {{"start", "accepted", 5}})});
    round.startedUtc = UtcText(kMay1 + minutes * 60);
    round.endedUtc = UtcText(kMay1 + minutes * 60 + 180);
    return round;
}

std::vector<int> numbersOf(const std::vector<RoundRecord>& rounds) {
    std::vector<int> numbers;
    for (const RoundRecord& round : rounds)
        numbers.push_back(round.number);
    return numbers;
}

// Tonight is the rounds since the last gap of six hours without one: the same before and
// after a restart, and the same for the window and the page (both ask the store).
TEST_F(ResultsFile, TonightIsTheLatestSittingBeforeAndAfterARestart) {
    {
        SqliteResultsStore first(file(), kMay1);
        ASSERT_EQ(first.keepRound(roundAt(1, 0)), std::nullopt);
        ASSERT_EQ(first.keepRound(roundAt(2, 5)), std::nullopt);
        EXPECT_THAT(numbersOf(first.tonight()), ElementsAre(1, 2));
    }
    {
        // Restarted half an hour later: the evening goes on.
        SqliteResultsStore again(file(), kMay1 + 30 * 60);
        EXPECT_THAT(numbersOf(again.tonight()), ElementsAre(1, 2));
        ASSERT_EQ(again.keepRound(roundAt(1, 40)), std::nullopt);
        // 5 h 59 min after the last round ended: still the same sitting.
        ASSERT_EQ(again.keepRound(roundAt(2, 43 + 359)), std::nullopt);
        EXPECT_THAT(numbersOf(again.tonight()), ElementsAre(1, 2, 1, 2));
        // Six hours after the last round ended: a new sitting.
        ASSERT_EQ(again.keepRound(roundAt(3, 43 + 359 + 3 + 360)), std::nullopt);
        EXPECT_THAT(numbersOf(again.tonight()), ElementsAre(3));
    }
    SqliteResultsStore nextDay(file(), kMay1 + 2 * 86400);
    EXPECT_THAT(numbersOf(nextDay.tonight()), ElementsAre(3));
}

// The pages of a table that hold rows, as SQLite's own page count tells them.
std::vector<std::pair<int, int>> leafPages(const fs::path& file, const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::vector<std::pair<int, int>> pages;
    const std::string sql =
        "SELECT pageno, ncell FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY path";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW)
            pages.emplace_back(sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return pages;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One damaged page costs only the rounds on it: every other round is carried into the new
// file with its players, the leaderboard counts them, the damaged file is kept as it was, and
// the host is told in plain words while SQLite's own words go to the log.
TEST_F(ResultsFile, ADamagedPageCostsOnlyTheRoundsOnIt) {
    struct Case {
        std::string name;
        std::string table;  // whose page is spoilt: a leaf in the middle, or its only page
        bool roundsLost;    // the rounds that page held are gone
        std::string season;
    };
    const std::vector<Case> cases = {
        {"a page of rounds", "rounds", true, "Season 1"},
        {"the seasons' page", "seasons", false, "Season 1"},
        {"a page of players", "round_players", false, "Season 1"},
    };
    constexpr int kRounds = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path f = folder / SqliteResultsStore::kFileName;
        {
            SqliteResultsStore good(f, kMay1);
            for (int n = 1; n <= kRounds; ++n)
                ASSERT_EQ(good.keepRound(roundAt(n, n)), std::nullopt);
        }
        const std::vector<std::pair<int, int>> pages = leafPages(f, c.table);
        ASSERT_THAT(pages, testing::Not(testing::IsEmpty()));
        const auto [page, cells] = pages[pages.size() / 2];
        {
            std::fstream bytes(f, std::ios::in | std::ios::out | std::ios::binary);
            bytes.seekp(static_cast<std::streamoff>(page - 1) * 4096);
            bytes << std::string(4096, '\x5a');
        }
        const std::string damaged = bytesOf(f);

        std::ostringstream log;
        SqliteResultsStore store(f, kMay1 + 86400, log);
        const int saved = c.roundsLost ? kRounds - cells : kRounds;
        const std::vector<std::string> problems = store.takeProblems();
        ASSERT_THAT(problems, SizeIs(1));
        const std::string count = c.roundsLost ? std::to_string(saved) + " of its " +
                                                     std::to_string(kRounds) + " rounds were"
                                               : std::to_string(saved) + " rounds were";
        EXPECT_EQ(problems[0], "The results file " + f.string() + " was damaged. " + count +
                                   " saved from it into a new file; the damaged copy is kept as "
                                   "lexitile-damaged-2024-05-02-200000.sqlite.");
        EXPECT_THAT(log.str(), HasSubstr("Page " + std::to_string(page)));
        ASSERT_TRUE(store.movedAside().has_value());
        EXPECT_EQ(bytesOf(*store.movedAside()), damaged);
        EXPECT_FALSE(fs::exists(f.string() + "-reading"));

        const std::vector<RoundRecord> rounds = store.tonight();
        ASSERT_EQ(rounds.size(), static_cast<std::size_t>(saved));
        std::size_t players = 0;
        for (const RoundRecord& round : rounds)
            players += round.players.size();
        if (c.table == "round_players") {
            EXPECT_EQ(players, 2u * kRounds - static_cast<std::size_t>(cells));
        } else {
            EXPECT_EQ(players, 2u * static_cast<std::size_t>(saved));
            EXPECT_EQ(rounds.front().players[1].words[0].word, "start");
        }
        EXPECT_EQ(store.currentSeason()->name, c.season);
        const std::vector<LeaderRow> season =
            Ranked(store.seasonLeaders(std::nullopt), WorkingList());
        ASSERT_THAT(season, SizeIs(2));
        long long kept = 0;
        for (const RoundRecord& round : rounds)
            for (const PlayerRound& p : round.players)
                kept += p.points;
        EXPECT_EQ(season[0].points + season[1].points, kept);
        EXPECT_EQ(sqlValue(f, "PRAGMA integrity_check"), "ok");
        // And the evening goes on in the new file.
        EXPECT_EQ(store.keepRound(roundAt(kRounds + 1, kRounds + 1)), std::nullopt);
    }
}

// Waits for what another thread does, giving up after a minute.
bool eventually(const std::function<bool()>& met) {
    for (int i = 0; i < 600 && !met(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return met();
}

// Each round here fills more than a thousand pages of the log, the mark past which it is
// copied back into the file. Once it has been, the next round writes the log from its
// beginning again, so three rounds leave a log no longer than one round's.
TEST_F(ResultsFile, ALongLogIsCopiedBackIntoTheFileAndStartsAgain) {
    std::vector<PlayerRound> players;
    for (int p = 0; p < 1200; ++p) {
        players.push_back(player("Player" + std::to_string(p), {{"tart", "accepted", 4}}));
        players.back().rawText = std::string(4000, 'r');
    }
    const fs::path log = file().string() + "-wal";
    SqliteResultsStore store(file(), kMay1);
    std::uintmax_t firstLog = 0;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("round " + std::to_string(n));
        ASSERT_EQ(store.keepRound(roundOf(n, players)), std::nullopt);
        if (n == 1)
            firstLog = fs::file_size(log);
        EXPECT_GT(firstLog, std::uintmax_t{4096 * 1000});
        ASSERT_TRUE(eventually([&] { return fs::file_size(file()) >= n * firstLog * 9 / 10; }))
            << "the log was not copied back: the file holds " << fs::file_size(file());
    }
    EXPECT_LT(fs::file_size(log), firstLog * 3 / 2);
    EXPECT_EQ(sqlValue(file(), "SELECT COUNT(*) FROM round_players"), "3600");
}

// Root reads every file: a test run as root gives root up for good, for the user nobody, who
// is given the folder first. False when root is held and could not be given up.
bool dropRoot(const fs::path& folder) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0)
        return true;
    return ::chown(folder.c_str(), kNobody, kNobody) == 0 && ::setgroups(0, nullptr) == 0 &&
           ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// Two unreadable files in turn, each moved aside under a name of its own. Says on the error
// stream what went wrong, and gives 0 only when everything held.
int unreadableTwice(const fs::path& file) {
    if (!dropRoot(file.parent_path())) {
        std::cerr << "could not give up root\n";
        return 1;
    }
    for (int n = 1; n <= 2; ++n) {
        std::ofstream(file) << "x";
        ::chmod(file.c_str(), 0);
        if (std::ifstream(file).is_open()) {
            std::cerr << "the file can still be read\n";
            return 1;
        }
        SqliteResultsStore store(file, kMay1);
        const std::string expected = n == 1 ? "lexitile-damaged-2024-05-01-200000.sqlite"
                                            : "lexitile-damaged-2024-05-01-200000-2.sqlite";
        if (!store.movedAside() || store.movedAside()->filename() != expected) {
            std::cerr << "file " << n << " was not moved aside as " << expected << "\n";
            return 1;
        }
        if (store.takeProblems().size() != 1) {
            std::cerr << "file " << n << " was not told as one problem\n";
            return 1;
        }
    }
    return 0;
}

// In a process of its own, which may give up root for good.
TEST_F(ResultsFile, AnUnreadableFileIsMovedAsideAndASecondOneGetsItsOwnName) {
    EXPECT_EXIT(std::_Exit(unreadableTwice(file())), testing::ExitedWithCode(0), "");
}

// A working folder the results cannot be made in: told once at start with the file and the
// reason, and nothing is kept or shown. Root writes into any folder, so a run as root gives
// root up first, in a process of its own.
int readOnlyFolder(const fs::path& file) {
    if (!dropRoot(file.parent_path()) || ::chmod(file.parent_path().c_str(), 0555) != 0) {
        std::cerr << "could not make the folder read-only\n";
        return 1;
    }
    std::ostringstream log;
    SqliteResultsStore store(file, kMay1, log);
    const std::vector<std::string> problems = store.takeProblems();
    const std::string expected = "The results file " + file.string() +
                                 " cannot be used (its folder cannot be written: permission "
                                 "denied); the rounds of this game will not be kept.";
    if (problems != std::vector<std::string>{expected}) {
        std::cerr << "told " << problems.size() << ": "
                  << (problems.empty() ? "nothing" : problems[0]) << "\n";
        return 1;
    }
    if (store.available() || !store.keepRound(roundOf(1, {})) || fs::exists(file) ||
        !store.takeProblems().empty()) {
        std::cerr << "the results were used all the same\n";
        return 1;
    }
    return 0;
}

TEST_F(ResultsFile, AReadOnlyFolderIsToldAtStartWithTheFileAndTheReason) {
    EXPECT_EXIT(std::_Exit(readOnlyFolder(file())), testing::ExitedWithCode(0), "");
    ::chmod(work.path().c_str(), 0755);
}

TEST(Leaderboard, BestFirstWithTheBannedLeftOut) {
    std::vector<LeaderRow> rows = {{"Cy", 10, 2, 2, "tart", 4, 0},
                                   {"Ann", 30, 3, 5, "startling", 20, 1},
                                   {"Bob", 30, 2, 4, "start", 5, 0},
                                   {"Eve", 99, 1, 9, "rant", 4, 0}};
    WorkingList banned(Order::Sorted);
    banned.add("Eve");
    const std::vector<LeaderRow> ranked = Ranked(rows, banned);
    std::vector<std::string> names;
    for (const LeaderRow& row : ranked)
        names.push_back(row.name);
    // Equal points: fewer rounds first.
    EXPECT_THAT(names, ElementsAre("Bob", "Ann", "Cy"));
    EXPECT_DOUBLE_EQ(ranked[0].averagePoints(), 15.0);
}

TEST(LeaderRow, TheBestWordIsTheLongestThenTheHighestScoring) {
    struct Case {
        std::string held;
        int heldPoints;
        std::string offered;
        int offeredPoints;
        bool better;
    };
    const std::vector<Case> cases = {{"", 0, "tart", 4, true},
                                     {"tart", 4, "", 0, false},
                                     {"tart", 4, "start", 5, true},
                                     {"start", 5, "tart", 4, false},
                                     {"startling", 9, "startling", 20, true},
                                     {"rant", 4, "tart", 4, false},
                                     {"tart", 4, "rant", 4, true}};
    for (const Case& c : cases) {
        LeaderRow row;
        row.bestWord = c.held;
        row.bestWordPoints = c.heldPoints;
        EXPECT_EQ(row.betterWord(c.offered, c.offeredPoints), c.better)
            << c.held << " vs " << c.offered;
    }
}

}  // namespace
