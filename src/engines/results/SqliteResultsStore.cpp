// The results kept in SQLite: see SqliteResultsStore.h.
#include "engines/results/SqliteResultsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <sstream>
#include <system_error>

#include "core/results/Leaderboard.h"
#include "core/results/Sitting.h"
#include "core/results/UtcText.h"
#include "core/text/Filled.h"
#include "engines/results/ReadableRows.h"
#include "engines/results/SqliteStatement.h"
#include "engines/results/SqliteTransaction.h"
#include "engines/results/SqliteWordsJson.h"
#include "engines/results/WalCheckpointer.h"

namespace lexitile {

namespace {
namespace fs = std::filesystem;

// Each entry takes the schema one version up; a file is never taken down. Version 2 keeps
// each player's totals per season beside the rounds, so a leaderboard reads a few rows
// instead of every word ever sent. Version 3 keeps a player's judged words in the player's
// row, as a JSON array of [word, verdict, points]: a round of 2,000 players is then 2,000
// rows rather than 60,000, and is kept in a fraction of the time. Version 4 marks a round
// stopped before its end (the card closed during it) as not scored. Version 5 names the
// language a round's words were played in; every earlier round was English.
const std::array<const char*, SqliteResultsStore::kSchemaVersion> kMigrations = {
    R"sql(
CREATE TABLE seasons(id INTEGER PRIMARY KEY, name TEXT NOT NULL, started_utc TEXT NOT NULL);
CREATE TABLE runs(id INTEGER PRIMARY KEY, started_utc TEXT NOT NULL);
CREATE TABLE rounds(
    id INTEGER PRIMARY KEY,
    run_id INTEGER NOT NULL REFERENCES runs(id),
    season_id INTEGER NOT NULL REFERENCES seasons(id),
    number INTEGER NOT NULL,
    started_utc TEXT NOT NULL,
    ended_utc TEXT NOT NULL,
    word TEXT NOT NULL,
    grid TEXT NOT NULL,
    time_limit INTEGER NOT NULL,
    world TEXT NOT NULL);
CREATE TABLE round_players(
    id INTEGER PRIMARY KEY,
    round_id INTEGER NOT NULL REFERENCES rounds(id),
    player TEXT NOT NULL,
    points INTEGER NOT NULL,
    raw_text TEXT NOT NULL,
    raw_left_out INTEGER NOT NULL);
CREATE TABLE words(
    round_player_id INTEGER NOT NULL REFERENCES round_players(id),
    word TEXT NOT NULL,
    verdict TEXT NOT NULL,
    points INTEGER NOT NULL);
)sql",
    R"sql(
CREATE INDEX rounds_by_run ON rounds(run_id);
CREATE INDEX round_players_by_round ON round_players(round_id);
CREATE INDEX words_by_player ON words(round_player_id);
CREATE TABLE player_totals(
    season_id INTEGER NOT NULL REFERENCES seasons(id),
    player TEXT NOT NULL,
    points INTEGER NOT NULL,
    rounds INTEGER NOT NULL,
    words_accepted INTEGER NOT NULL,
    best_word TEXT,
    best_points INTEGER,
    nines INTEGER NOT NULL,
    PRIMARY KEY(season_id, player)) WITHOUT ROWID;
INSERT INTO player_totals(season_id, player, points, rounds, words_accepted, nines)
SELECT r.season_id, rp.player, SUM(rp.points), COUNT(*),
       SUM((SELECT COUNT(*) FROM words w WHERE w.round_player_id = rp.id
                                           AND w.verdict = 'accepted')),
       SUM((SELECT COUNT(*) FROM words w WHERE w.round_player_id = rp.id
                                           AND w.verdict = 'accepted' AND length(w.word) = 9))
FROM round_players rp JOIN rounds r ON r.id = rp.round_id
GROUP BY r.season_id, rp.player;
UPDATE player_totals SET (best_word, best_points) = (
    SELECT w.word, w.points FROM words w
    JOIN round_players rp ON rp.id = w.round_player_id
    JOIN rounds r ON r.id = rp.round_id
    WHERE r.season_id = player_totals.season_id AND rp.player = player_totals.player
      AND w.verdict = 'accepted'
    ORDER BY length(w.word) DESC, w.points DESC, w.word ASC LIMIT 1);
)sql",
    R"sql(
ALTER TABLE round_players ADD COLUMN words TEXT NOT NULL DEFAULT '[]';
UPDATE round_players SET words = (
    SELECT json_group_array(json_array(word, verdict, points))
    FROM (SELECT word, verdict, points FROM words
          WHERE round_player_id = round_players.id ORDER BY rowid))
WHERE id IN (SELECT round_player_id FROM words);
DROP TABLE words;
)sql",
    R"sql(
ALTER TABLE rounds ADD COLUMN scored INTEGER NOT NULL DEFAULT 1;
)sql",
    R"sql(
ALTER TABLE rounds ADD COLUMN language TEXT NOT NULL DEFAULT 'en_US';
)sql",
};

// A player's totals in a season: read, folded with the round's (LeaderRow::add decides the best
// word), and written back whole.
const char* const kTotalsColumns =
    "SELECT player, points, rounds, words_accepted, COALESCE(best_word, ''), "
    "COALESCE(best_points, 0), nines FROM player_totals";
const char* const kPutTotals = R"sql(
INSERT OR REPLACE INTO player_totals(season_id, player, points, rounds, words_accepted,
                                     best_word, best_points, nines)
VALUES(?1, ?2, ?3, ?4, ?5, NULLIF(?6, ''), ?7, ?8)
)sql";

// What a damaged file's rounds need once they are carried over: a season or run whose row was
// lost is made again, a player whose round was lost goes, and the totals are emptied, to be
// counted again from the rounds that were saved (recountTotals, before the COMMIT).
const char* const kMendCarried = R"sql(
BEGIN IMMEDIATE;
INSERT INTO seasons(id, name, started_utc)
SELECT season_id, 'Season ' || season_id, MIN(started_utc) FROM rounds
WHERE season_id NOT IN (SELECT id FROM seasons) GROUP BY season_id;
INSERT INTO runs(id, started_utc)
SELECT run_id, MIN(started_utc) FROM rounds WHERE run_id NOT IN (SELECT id FROM runs)
GROUP BY run_id;
DELETE FROM round_players WHERE round_id NOT IN (SELECT id FROM rounds);
UPDATE round_players SET words = '[]' WHERE NOT json_valid(words);
DELETE FROM player_totals;
)sql";

// The tables a round is kept in, in an order in which each row's references come first. The
// words had a table of their own before version 3.
const char* const kCarriedTables[] = {"seasons", "runs", "rounds", "round_players", "words"};

// The writes waiting to be handed on (see HandOn). Made with the first mark, so a file no
// other store is fed from stays as it was, and a Lexitile before it reads the file as ever.
const char* const kHandOnTable = R"sql(
CREATE TABLE IF NOT EXISTS hand_on(
    seq INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL,
    id TEXT NOT NULL,
    round_id INTEGER NOT NULL DEFAULT 0,
    season_name TEXT NOT NULL DEFAULT '',
    started_utc TEXT NOT NULL DEFAULT '')
)sql";

const char* const kFirstSeason = "Season 1";
const char* const kDamaged =
    "The results file %s could not be read (%s). It has been moved "
    "aside as %s, and a new one started.";
const char* const kCarried =
    "The results file %s was damaged. %s saved from it into a new file; the damaged copy is "
    "kept as %s.";
const char* const kUnusable =
    "The results file %s cannot be used (%s); the rounds of this "
    "game will not be kept.";
const char* const kNotOpen = "the results file could not be opened";
const char* const kIsDamaged = "it is damaged";
const char* const kNotResults = "it is not a results file";
const char* const kIsFolder = "it is a folder";
const char* const kCannotOpen = "it could not be opened";
const char* const kInUse = "another program is using it";
const char* const kFolderReadOnly = "its folder cannot be written: ";
const char* const kNewer = "it was written by a newer Lexitile";

// An error of the system, as a reason inside a sentence.
std::string reasonOf(int error) {
    std::string reason = std::strerror(error);
    if (!reason.empty())
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

// Why a file SQLite could not open cannot be opened, as the system tells it.
std::string whyNotOpened(const fs::path& file) {
    std::error_code error;
    if (fs::is_directory(file, error))
        return kIsFolder;
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return reasonOf(errno);
    ::close(fd);
    return kCannotOpen;
}

// The folder a new results file (and its log beside it) would be made in, when it cannot be
// written: said at start, not after the first round.
std::optional<std::string> folderNotWritable(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return kFolderReadOnly + reasonOf(errno);
    return std::nullopt;
}

// "102 of its 150 rounds were", or "102 rounds were" when every round was saved or the
// damaged file cannot say how many it held.
std::string roundsSaved(std::int64_t rounds, std::optional<std::int64_t> held) {
    if (held && *held > rounds)
        return std::to_string(rounds) + " of its " + std::to_string(*held) + " rounds were";
    return std::to_string(rounds) + (rounds == 1 ? " round was" : " rounds were");
}

// The last reason noted by a step below, taken back to be told in a whole sentence.
std::string takeLast(std::vector<std::string>& notes, const std::string& otherwise) {
    if (notes.empty())
        return otherwise;
    std::string last = std::move(notes.back());
    notes.pop_back();
    return last;
}

// The date of the move, made fit for a file name.
std::string stampOf(const std::string& utc) {
    std::string stamp;
    for (const char c : utc) {
        if (c == 'T')
            stamp += '-';
        else if (c != ':' && c != 'Z')
            stamp += c;
    }
    return stamp;
}

LeaderRow leaderRowOf(const SqliteStatement& row) {
    LeaderRow out;
    out.name = row.text(0);
    out.points = row.integer(1);
    out.rounds = row.integer(2);
    out.wordsAccepted = row.integer(3);
    out.bestWord = row.text(4);
    out.bestWordPoints = static_cast<int>(row.integer(5));
    out.nines = row.integer(6);
    return out;
}

bool putTotals(SqliteStatement& put, std::int64_t season, const LeaderRow& row) {
    put.bind(1, season).bind(2, row.name).bind(3, row.points).bind(4, row.rounds);
    put.bind(5, row.wordsAccepted).bind(6, row.bestWord);
    put.bind(7, std::int64_t{row.bestWordPoints}).bind(8, row.nines);
    const bool done = put.step() == SQLITE_DONE;
    put.reset();
    return done;
}

// The words of a player's round, kept as a JSON array of [word, verdict, points].
const char* const kWordsOfJson =
    "SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]'), "
    "json_extract(value, '$[2]') FROM json_each(?1) ORDER BY key";

std::vector<JudgedWord> judgedWords(SqliteStatement& wordRows, const std::string& json) {
    std::vector<JudgedWord> words;
    wordRows.bind(1, json);
    while (wordRows.step() == SQLITE_ROW)
        words.push_back(
            {wordRows.text(0), wordRows.text(1), static_cast<int>(wordRows.integer(2))});
    wordRows.reset();
    return words;
}

// A kept round's own columns, as roundOf reads them.
const char* const kRoundColumns =
    "SELECT id, number, started_utc, ended_utc, word, grid, time_limit, world, scored, "
    "language FROM rounds";

RoundRecord roundOf(const SqliteStatement& row) {
    RoundRecord round;
    round.id = row.integer(0);
    round.number = static_cast<int>(row.integer(1));
    round.startedUtc = row.text(2);
    round.endedUtc = row.text(3);
    round.word = row.text(4);
    round.grid = row.text(5);
    round.timeLimitMinutes = static_cast<int>(row.integer(6));
    round.world = row.text(7);
    round.scored = row.integer(8) != 0;
    round.language = row.text(9);
    return round;
}

const char* const kPlayersOfRound =
    "SELECT player, points, raw_text, raw_left_out, words FROM round_players WHERE round_id = ?1 "
    "ORDER BY id";

// The players of the round whose id playerRows is bound to, with their words.
std::vector<PlayerRound> playersOf(SqliteStatement& playerRows, SqliteStatement& wordRows) {
    std::vector<PlayerRound> players;
    while (playerRows.step() == SQLITE_ROW) {
        PlayerRound player;
        player.name = playerRows.text(0);
        player.points = static_cast<int>(playerRows.integer(1));
        player.rawText = playerRows.text(2);
        player.rawLeftOut = static_cast<std::size_t>(playerRows.integer(3));
        player.words = judgedWords(wordRows, playerRows.text(4));
        players.push_back(std::move(player));
    }
    playerRows.reset();
    return players;
}
// Every round the statement gives, whole: with its players and their words.
std::vector<RoundRecord> wholeRounds(sqlite3* db, SqliteStatement& roundRows) {
    std::vector<RoundRecord> rounds;
    SqliteStatement playerRows(db, kPlayersOfRound);
    SqliteStatement wordRows(db, kWordsOfJson);
    while (roundRows.step() == SQLITE_ROW) {
        RoundRecord round = roundOf(roundRows);
        playerRows.bind(1, round.id);
        round.players = playersOf(playerRows, wordRows);
        rounds.push_back(std::move(round));
    }
    return rounds;
}
}  // namespace

SqliteResultsStore::SqliteResultsStore(fs::path file, double nowUtc, std::ostream& log)
    : file_(std::move(file)), openedUtc_(UtcText(nowUtc)), log_(log) {
    if (const std::optional<std::string> why = folderNotWritable(file_)) {
        unusable_ = true;
        problems_.push_back(Filled(kUnusable, {file_.string(), *why}));
        return;
    }
    // A file there is is checked now, so the host hears of damage at once; a new one is made
    // with the first round kept, so a run without rounds leaves nothing behind.
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file_, error)))
        return;
    std::string why;
    if (openExisting(why) == Opened::Damaged && moveAside(why)) {
        std::optional<std::int64_t> held;
        if (const std::int64_t saved = carryOver(*movedAside_, held); saved > 0)
            problems_.push_back(Filled(kCarried, {file_.string(), roundsSaved(saved, held),
                                                  movedAside_->filename().string()}));
        else
            problems_.push_back(
                Filled(kDamaged, {file_.string(), why, movedAside_->filename().string()}));
    }
    // Kept as it is and reported: unusable, but perhaps not damaged.
    unusable_ = !db_ && !movedAside_;
}

SqliteResultsStore::~SqliteResultsStore() {
    close();
}

void SqliteResultsStore::close() {
    // Its connection goes first, so that closing the last one copies the whole log back into
    // the file and removes it.
    checkpointer_.reset();
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::string SqliteResultsStore::lastError() const {
    return db_ ? sqlite3_errmsg(db_) : kNotOpen;
}

std::optional<std::string> SqliteResultsStore::exec(const char* sql) {
    if (!db_)
        return lastError();
    return SqliteExec(db_, sql);
}

void SqliteResultsStore::logSqlite(const std::string& what) {
    log_ << "lexitile: " << file_.string() << ": " << what << '\n';
}

// Opens the file there is, checks it and brings its schema up to date. A file that is no
// database, is damaged or cannot be read is Damaged; one that is only busy or too new for
// this program is left alone.
SqliteResultsStore::Opened SqliteResultsStore::openExisting(std::string& why) {
    const std::string name = file_.string();
    int code = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    std::string said;
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db_, 2000);
        SqliteStatement check(db_, "PRAGMA quick_check");
        code = check.ok() ? check.step() : sqlite3_errcode(db_);
        if (code == SQLITE_ROW) {
            const std::string verdict = check.text(0);
            if (verdict == "ok") {
                code = SQLITE_OK;
            } else {
                code = SQLITE_CORRUPT;
                said = verdict;
            }
        }
    }
    if (said.empty() && code != SQLITE_OK)
        said = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    if (code == SQLITE_OK && migrate()) {
        checkpointer_ = std::make_unique<WalCheckpointer>(db_, file_);
        return Opened::Ok;
    }
    if (said.empty())
        said = takeLast(problems_, lastError());
    logSqlite(said);
    close();
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
            why = kIsDamaged;
            return Opened::Damaged;
        case SQLITE_NOTADB:
            why = kNotResults;
            return Opened::Damaged;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            why = whyNotOpened(file_);
            return Opened::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            why = kInUse;
            break;
        case SQLITE_OK:
            why = said == kNewer ? said : "its schema could not be brought up to date";
            break;
        default:
            why = kCannotOpen;
    }
    problems_.push_back(Filled(kUnusable, {name, why}));
    return Opened::Unusable;
}

bool SqliteResultsStore::moveAside(const std::string& why) {
    const fs::path folder = file_.parent_path();
    const std::string stem = file_.stem().string() + "-damaged-" + stampOf(openedUtc_);
    const std::string extension = file_.extension().string();
    fs::path target;
    for (int n = 1;; ++n) {
        target = folder / (stem + (n == 1 ? "" : "-" + std::to_string(n)) + extension);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(target, error)) &&
            !fs::exists(fs::symlink_status(target.string() + "-wal", error)))
            break;
    }
    std::error_code error;
    fs::rename(file_, target, error);
    if (error) {
        problems_.push_back(
            Filled(kUnusable, {file_.string(), why + "; " + reasonOf(error.value())}));
        return false;
    }
    // Its journal belongs to it: a new file must not pick it up.
    for (const char* part : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        const fs::path side = file_.string() + part;
        if (fs::exists(fs::symlink_status(side, ignored)))
            fs::rename(side, target.string() + part, ignored);
    }
    movedAside_ = target;
    return true;
}

void SqliteResultsStore::removeFile(const fs::path& file) {
    for (const char* part : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        fs::remove(file.string() + part, ignored);
    }
}

std::int64_t SqliteResultsStore::carryOver(const fs::path& damaged,
                                           std::optional<std::int64_t>& held) {
    // Read from a copy, so that the damaged file stays exactly as it was found.
    const fs::path copy = file_.string() + "-reading";
    removeFile(copy);
    std::error_code error;
    fs::copy_file(damaged, copy, error);
    if (!error && fs::exists(damaged.string() + "-wal", error))
        fs::copy_file(damaged.string() + "-wal", copy.string() + "-wal", error);
    sqlite3* from = nullptr;
    std::int64_t saved = 0;
    std::int64_t version = 0;
    if (!error &&
        sqlite3_open_v2(copy.c_str(), &from, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        SqliteStatement query(from, "PRAGMA user_version");
        if (query.step() == SQLITE_ROW)
            version = query.integer(0);
        else
            logSqlite(sqlite3_errmsg(from));
        // Rounds are numbered from 1 and never deleted: the highest is how many there were.
        SqliteStatement highest(from, "SELECT max(id) FROM rounds");
        if (highest.step() == SQLITE_ROW)
            held = highest.integer(0);
    }
    const std::string name = file_.string();
    // The new file is made as the damaged one's version made it, its rows copied in, and then
    // migrated as any file of that version.
    if (version >= 1 && version <= kSchemaVersion &&
        sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
            SQLITE_OK &&
        !exec("BEGIN")) {
        bool made = true;
        for (std::int64_t v = 0; v < version && made; ++v)
            made = !exec(kMigrations[static_cast<std::size_t>(v)]);
        const std::string bump = "PRAGMA user_version = " + std::to_string(version);
        made = made && !exec(bump.c_str());
        for (const char* table : kCarriedTables) {
            std::vector<std::string> columns;
            SqliteStatement info(db_, std::string("PRAGMA table_info(") + table + ")");
            while (made && info.step() == SQLITE_ROW)
                columns.push_back(info.text(1));
            if (!columns.empty()) {
                std::ostringstream said;
                CopyReadableRows(from, db_, table, columns, said);
                if (!said.str().empty())
                    logSqlite(said.str().substr(0, said.str().size() - 1));
            }
        }
        if (made && !exec("COMMIT") && migrate() && !exec(kMendCarried) && recountTotals() &&
            !exec("COMMIT")) {
            SqliteStatement count(db_, "SELECT COUNT(*) FROM rounds");
            if (count.step() == SQLITE_ROW)
                saved = count.integer(0);
        } else {
            logSqlite(lastError());
            exec("ROLLBACK");
        }
    }
    if (from)
        sqlite3_close_v2(from);
    removeFile(copy);
    if (saved > 0) {
        checkpointer_ = std::make_unique<WalCheckpointer>(db_, file_);
    } else {
        close();
        removeFile(file_);
    }
    return saved;
}

bool SqliteResultsStore::recountTotals() {
    // Each scored round's players, summed per season as keeping them one by one would have.
    SqliteStatement players(db_,
                            "SELECT r.season_id, rp.player, rp.points, rp.words FROM round_players "
                            "rp JOIN rounds r ON r.id = rp.round_id WHERE r.scored ORDER BY rp.id");
    SqliteStatement wordRows(db_, kWordsOfJson);
    SqliteStatement put(db_, kPutTotals);
    if (!players.ok() || !wordRows.ok() || !put.ok())
        return false;
    std::map<std::pair<std::int64_t, std::string>, LeaderRow> totals;
    while (players.step() == SQLITE_ROW) {
        PlayerRound player;
        player.name = players.text(1);
        player.points = static_cast<int>(players.integer(2));
        player.words = judgedWords(wordRows, players.text(3));
        LeaderRow& row = totals[{players.integer(0), player.name}];
        row.name = player.name;
        row.add(SummaryOf(player));
    }
    for (const auto& [key, row] : totals) {
        if (!putTotals(put, key.first, row))
            return false;
    }
    return true;
}

bool SqliteResultsStore::openNew() {
    const std::string name = file_.string();
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        problems_.push_back(Filled(kUnusable, {name, lastError()}));
        close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    if (!migrate()) {
        const std::string why = takeLast(problems_, lastError());
        problems_.push_back(Filled(kUnusable, {name, why}));
        close();
        return false;
    }
    checkpointer_ = std::make_unique<WalCheckpointer>(db_, file_);
    return true;
}

bool SqliteResultsStore::migrate() {
    // A committed round survives the program being killed; with the log written ahead, a
    // normal sync loses nothing to a crash of the program, only perhaps to one of the system.
    // A round of 2,000 players is a few megabytes of pages: a cache that holds it keeps them
    // from being spilled half-way through its transaction.
    if (exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON; "
             "PRAGMA cache_size=-16000"))
        return false;
    std::int64_t from = 0;
    {
        // Finished before the migrations run: a table cannot be dropped under a statement.
        SqliteStatement version(db_, "PRAGMA user_version");
        if (version.step() != SQLITE_ROW)
            return false;
        from = version.integer(0);
    }
    if (from > kSchemaVersion) {
        problems_.push_back(kNewer);
        return false;
    }
    for (std::int64_t v = from; v < kSchemaVersion; ++v) {
        const std::string bump = "PRAGMA user_version = " + std::to_string(v + 1);
        SqliteTransaction step(db_);
        if (step.failure() || exec(kMigrations[static_cast<std::size_t>(v)]) ||
            exec(bump.c_str()) || step.commit())
            return false;
    }
    return true;
}

std::vector<std::string> SqliteResultsStore::takeProblems() {
    std::vector<std::string> out;
    out.swap(problems_);
    return out;
}

bool SqliteResultsStore::ensureOpen() {
    if (db_)
        return true;
    if (unusable_)
        return false;
    if (!openNew()) {
        // Told with this write's failure; the next round tries again.
        problems_.clear();
        return false;
    }
    return true;
}

std::optional<std::string> SqliteResultsStore::keepRound(const RoundRecord& round) {
    return keepRound(round, {});
}

std::optional<std::string> SqliteResultsStore::keepRound(const RoundRecord& round,
                                                         const std::string& handOnId) {
    if (!ensureOpen())
        return std::string(kNotOpen);
    SqliteTransaction transaction(db_);
    if (transaction.failure())
        return transaction.failure();
    const std::int64_t runBefore = runId_;
    std::int64_t roundId = 0;
    std::optional<std::string> failure = writeRound(round, roundId);
    if (!failure)
        failure = markHandOn(HandOn::Kind::Round, handOnId, roundId);
    if (!failure)
        failure = transaction.commit();
    if (failure)
        runId_ = runBefore;
    return failure;
}

std::optional<std::string> SqliteResultsStore::markHandOn(HandOn::Kind kind, const std::string& id,
                                                          std::int64_t roundId,
                                                          const std::string& seasonName,
                                                          const std::string& startedUtc) {
    if (id.empty())
        return std::nullopt;
    if (auto failure = exec(kHandOnTable))
        return failure;
    SqliteStatement insert(db_,
                           "INSERT INTO hand_on(kind, id, round_id, season_name, started_utc) "
                           "VALUES(?1, ?2, ?3, ?4, ?5)");
    insert.bind(1, static_cast<std::int64_t>(kind)).bind(2, id).bind(3, roundId);
    insert.bind(4, seasonName).bind(5, startedUtc);
    if (insert.step() != SQLITE_DONE)
        return lastError();
    return std::nullopt;
}

std::vector<HandOn> SqliteResultsStore::handOns() {
    std::vector<HandOn> out;
    if (!db_)
        return out;
    // No table (the statement not made) when nothing was ever marked.
    SqliteStatement query(db_,
                          "SELECT seq, kind, id, round_id, season_name, started_utc FROM hand_on "
                          "ORDER BY seq");
    while (query.ok() && query.step() == SQLITE_ROW)
        out.push_back({query.integer(0), static_cast<HandOn::Kind>(query.integer(1)), query.text(2),
                       query.integer(3), query.text(4), query.text(5)});
    return out;
}

std::optional<std::string> SqliteResultsStore::handedOver(std::int64_t seq) {
    if (!db_)
        return std::string(kNotOpen);
    SqliteStatement drop(db_, "DELETE FROM hand_on WHERE seq = ?1");
    if (drop.bind(1, seq).step() != SQLITE_DONE)
        return lastError();
    return std::nullopt;
}

std::optional<std::string> SqliteResultsStore::writeRound(const RoundRecord& round,
                                                          std::int64_t& roundId) {
    std::optional<Season> season = currentSeason();
    if (!season) {
        if (auto failure = insertSeason(kFirstSeason, round.startedUtc))
            return failure;
        season = currentSeason();
        if (!season)
            return lastError();
    }
    if (runId_ == 0) {
        SqliteStatement run(db_, "INSERT INTO runs(started_utc) VALUES(?1)");
        if (run.bind(1, openedUtc_).step() != SQLITE_DONE)
            return lastError();
        runId_ = sqlite3_last_insert_rowid(db_);
    }
    SqliteStatement insertRound(
        db_,
        "INSERT INTO rounds(run_id, season_id, number, started_utc, ended_utc, word, grid, "
        "time_limit, world, scored, language) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
        "?11)");
    insertRound.bind(1, runId_).bind(2, season->id).bind(3, std::int64_t{round.number});
    insertRound.bind(4, round.startedUtc).bind(5, round.endedUtc).bind(6, round.word);
    insertRound.bind(7, round.grid).bind(8, std::int64_t{round.timeLimitMinutes});
    insertRound.bind(9, round.world).bind(10, std::int64_t{round.scored ? 1 : 0});
    insertRound.bind(11, round.language);
    if (insertRound.step() != SQLITE_DONE)
        return lastError();
    roundId = sqlite3_last_insert_rowid(db_);

    SqliteStatement insertPlayer(db_,
                                 "INSERT INTO round_players(round_id, player, points, "
                                 "raw_text, raw_left_out, words) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    SqliteStatement heldTotals(
        db_, std::string(kTotalsColumns) + " WHERE season_id = ?1 AND player = ?2");
    SqliteStatement put(db_, kPutTotals);
    if (!insertPlayer.ok() || !heldTotals.ok() || !put.ok())
        return lastError();
    std::string words;
    for (const PlayerRound& player : round.players) {
        words = SqliteWordsJson(player.words);
        insertPlayer.bind(1, roundId).bind(2, player.name).bind(3, std::int64_t{player.points});
        insertPlayer.bind(4, player.rawText);
        insertPlayer.bind(5, static_cast<std::int64_t>(player.rawLeftOut)).bind(6, words);
        if (insertPlayer.step() != SQLITE_DONE)
            return lastError();
        insertPlayer.reset();
        // A stopped round keeps its answers but counts for no leaderboard.
        if (!round.scored)
            continue;
        LeaderRow totals = SummaryOf(player);
        heldTotals.bind(1, season->id).bind(2, player.name);
        if (heldTotals.step() == SQLITE_ROW) {
            LeaderRow held = leaderRowOf(heldTotals);
            held.add(totals);
            totals = std::move(held);
        }
        heldTotals.reset();
        if (!putTotals(put, season->id, totals))
            return lastError();
    }
    return std::nullopt;
}

std::vector<RoundRecord> SqliteResultsStore::tonight() {
    std::vector<RoundRecord> rounds;
    if (!db_)
        return rounds;
    // Back from the latest round to the first gap long enough to part two sittings.
    std::int64_t first = 0;
    {
        SqliteStatement latest(db_,
                               "SELECT id, started_utc, ended_utc FROM rounds ORDER BY id DESC");
        std::string laterStarted;
        while (latest.step() == SQLITE_ROW) {
            if (first != 0 && BeginsSitting(latest.text(2), laterStarted))
                break;
            first = latest.integer(0);
            laterStarted = latest.text(1);
        }
    }
    if (first == 0)
        return rounds;
    SqliteStatement roundRows(db_, std::string(kRoundColumns) + " WHERE id >= ?1 ORDER BY id");
    roundRows.bind(1, first);
    return wholeRounds(db_, roundRows);
}

std::vector<LeaderRow> SqliteResultsStore::seasonLeaders(std::optional<std::int64_t> season) {
    std::vector<LeaderRow> rows;
    if (!db_)
        return rows;
    if (!season) {
        const std::optional<Season> current = currentSeason();
        if (!current)
            return rows;
        season = current->id;
    }
    SqliteStatement query(db_,
                          "SELECT player, points, rounds, words_accepted, "
                          "COALESCE(best_word, ''), COALESCE(best_points, 0), nines "
                          "FROM player_totals WHERE season_id = ?1");
    query.bind(1, *season);
    while (query.step() == SQLITE_ROW)
        rows.push_back(leaderRowOf(query));
    return rows;
}

std::vector<LeaderRow> SqliteResultsStore::allTimeLeaders() {
    std::map<std::string, LeaderRow> byName;
    if (!db_)
        return {};
    SqliteStatement query(db_,
                          "SELECT player, points, rounds, words_accepted, "
                          "COALESCE(best_word, ''), COALESCE(best_points, 0), nines "
                          "FROM player_totals");
    while (query.step() == SQLITE_ROW) {
        LeaderRow row = leaderRowOf(query);
        LeaderRow& total = byName[row.name];
        total.name = row.name;
        total.add(row);
    }
    std::vector<LeaderRow> rows;
    for (auto& [name, row] : byName)
        rows.push_back(std::move(row));
    return rows;
}

std::vector<RoundRecord> SqliteResultsStore::roundsInLanguage(const std::string& language,
                                                              std::optional<std::int64_t> season) {
    if (!db_)
        return {};
    SqliteStatement roundRows(db_, std::string(kRoundColumns) +
                                       " WHERE language = ?1 AND scored = 1"
                                       " AND (?2 IS NULL OR season_id = ?2) ORDER BY id");
    roundRows.bind(1, language);
    if (season)
        roundRows.bind(2, *season);
    return wholeRounds(db_, roundRows);
}

std::optional<Season> SqliteResultsStore::currentSeason() {
    if (!db_)
        return std::nullopt;
    SqliteStatement query(db_,
                          "SELECT id, name, started_utc FROM seasons ORDER BY id DESC "
                          "LIMIT 1");
    if (query.step() != SQLITE_ROW)
        return std::nullopt;
    return Season{query.integer(0), query.text(1), query.text(2)};
}

std::optional<Season> SqliteResultsStore::findSeason(const std::string& name) {
    if (!db_)
        return std::nullopt;
    SqliteStatement query(db_,
                          "SELECT id, name, started_utc FROM seasons WHERE name = ?1 "
                          "ORDER BY id DESC LIMIT 1");
    query.bind(1, name);
    if (query.step() != SQLITE_ROW)
        return std::nullopt;
    return Season{query.integer(0), query.text(1), query.text(2)};
}

std::vector<Season> SqliteResultsStore::seasons() {
    std::vector<Season> out;
    if (!db_)
        return out;
    SqliteStatement query(db_, "SELECT id, name, started_utc FROM seasons ORDER BY id");
    while (query.step() == SQLITE_ROW)
        out.push_back({query.integer(0), query.text(1), query.text(2)});
    return out;
}

std::optional<std::string> SqliteResultsStore::startSeason(const std::string& name,
                                                           const std::string& startedUtc) {
    return startSeason(name, startedUtc, {});
}

std::optional<std::string> SqliteResultsStore::startSeason(const std::string& name,
                                                           const std::string& startedUtc,
                                                           const std::string& handOnId) {
    if (!ensureOpen())
        return std::string(kNotOpen);
    SqliteTransaction transaction(db_);
    if (transaction.failure())
        return transaction.failure();
    std::optional<std::string> failure = insertSeason(name, startedUtc);
    if (!failure)
        failure = markHandOn(HandOn::Kind::Season, handOnId, 0, name, startedUtc);
    return failure ? failure : transaction.commit();
}

std::optional<std::string> SqliteResultsStore::insertSeason(const std::string& name,
                                                            const std::string& startedUtc) {
    SqliteStatement insert(db_, "INSERT INTO seasons(name, started_utc) VALUES(?1, ?2)");
    if (insert.bind(1, name).bind(2, startedUtc).step() != SQLITE_DONE)
        return lastError();
    return std::nullopt;
}

// --- Rounds chosen by the host, and corrected.

std::vector<RoundRecord> SqliteResultsStore::latestRounds(std::size_t most) {
    std::vector<RoundRecord> rounds;
    if (!db_)
        return rounds;
    SqliteStatement query(db_, std::string(kRoundColumns) + " ORDER BY id DESC LIMIT ?1");
    query.bind(1, static_cast<std::int64_t>(most));
    while (query.step() == SQLITE_ROW)
        rounds.push_back(roundOf(query));
    return rounds;
}

std::optional<RoundRecord> SqliteResultsStore::findRound(std::int64_t id) {
    if (!db_)
        return std::nullopt;
    SqliteStatement query(db_, std::string(kRoundColumns) + " WHERE id = ?1");
    if (query.bind(1, id).step() != SQLITE_ROW)
        return std::nullopt;
    RoundRecord round = roundOf(query);
    SqliteStatement playerRows(db_, kPlayersOfRound);
    SqliteStatement wordRows(db_, kWordsOfJson);
    playerRows.bind(1, id);
    round.players = playersOf(playerRows, wordRows);
    return round;
}

std::optional<std::string> SqliteResultsStore::correctRound(const RoundRecord& round) {
    return correctRound(round, {});
}

std::optional<std::string> SqliteResultsStore::correctRound(const RoundRecord& round,
                                                            const std::string& handOnId) {
    if (!db_)
        return std::string(kRoundNotInFile);
    SqliteTransaction transaction(db_);
    if (transaction.failure())
        return transaction.failure();
    std::optional<std::string> failure = rewriteRound(round);
    if (!failure)
        failure = markHandOn(HandOn::Kind::Correction, handOnId, round.id);
    return failure ? failure : transaction.commit();
}

std::optional<std::string> SqliteResultsStore::rewriteRound(const RoundRecord& round) {
    // The same round as the host chose: a file started anew may give its id to another.
    SqliteStatement held(db_,
                         "SELECT season_id, scored FROM rounds WHERE id = ?1 AND started_utc = ?2 "
                         "AND number = ?3");
    held.bind(1, round.id).bind(2, round.startedUtc).bind(3, std::int64_t{round.number});
    if (held.step() != SQLITE_ROW)
        return std::string(kRoundNotInFile);
    const std::int64_t season = held.integer(0);
    const bool scored = held.integer(1) != 0;

    // The players are the round's own, in the order it kept them; only their scores change.
    std::vector<std::int64_t> rows;
    {
        SqliteStatement ids(db_,
                            "SELECT id, player FROM round_players WHERE round_id = ?1 ORDER BY id");
        ids.bind(1, round.id);
        while (ids.step() == SQLITE_ROW) {
            if (rows.size() >= round.players.size() ||
                ids.text(1) != round.players[rows.size()].name)
                return std::string(kRoundNotInFile);
            rows.push_back(ids.integer(0));
        }
    }
    if (rows.size() != round.players.size())
        return std::string(kRoundNotInFile);
    SqliteStatement update(db_, "UPDATE round_players SET points = ?2, words = ?3 WHERE id = ?1");
    if (!update.ok())
        return lastError();
    std::string words;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        words = SqliteWordsJson(round.players[i].words);
        update.bind(1, rows[i]).bind(2, std::int64_t{round.players[i].points}).bind(3, words);
        if (update.step() != SQLITE_DONE)
            return lastError();
        update.reset();
    }
    if (!scored)
        return std::nullopt;

    // The season's totals of the round's players, counted again from their scored rounds as
    // keeping them one by one did: correcting twice ends as correcting once.
    SqliteStatement players(
        db_,
        "SELECT rp.player, rp.points, rp.words FROM round_players rp JOIN rounds r ON "
        "r.id = rp.round_id WHERE r.season_id = ?1 AND r.scored AND rp.player IN (SELECT player "
        "FROM round_players WHERE round_id = ?2) ORDER BY rp.id");
    SqliteStatement wordRows(db_, kWordsOfJson);
    SqliteStatement put(db_, kPutTotals);
    if (!players.ok() || !wordRows.ok() || !put.ok())
        return lastError();
    players.bind(1, season).bind(2, round.id);
    std::map<std::string, LeaderRow> totals;
    int step = SQLITE_ROW;
    while ((step = players.step()) == SQLITE_ROW) {
        PlayerRound player;
        player.name = players.text(0);
        player.points = static_cast<int>(players.integer(1));
        player.words = judgedWords(wordRows, players.text(2));
        LeaderRow& row = totals[player.name];
        row.name = player.name;
        row.add(SummaryOf(player));
    }
    if (step != SQLITE_DONE)
        return lastError();
    for (const auto& [name, row] : totals) {
        if (!putTotals(put, season, row))
            return lastError();
    }
    return std::nullopt;
}

}  // namespace lexitile
