// The rounds waiting for the community server: see CommunityOutbox.h.
#include "engines/community/CommunityOutbox.h"

#include <array>
#include <cstdio>
#include <random>

#include "engines/community/CommunityStore.h"
#include "engines/results/SqliteStatement.h"
#include "engines/results/SqliteTransaction.h"
#include "engines/results/SqliteWordsJson.h"

namespace lexitile {

namespace {

// The file's newest version; PRAGMA user_version says which a file has.
constexpr int kOutboxVersion = 2;
// seq is an alias of the rowid and so gives the order rows were added in; the UNIQUE round_uuid is
// what lets insert's ON CONFLICT DO NOTHING make a repeated add a no-op. Player rows go with their
// round on delete once foreign_keys is on, which open sets. The whole text, user_version included,
// runs inside open's transaction.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS waiting_rounds(
    seq INTEGER PRIMARY KEY,
    round_uuid TEXT NOT NULL UNIQUE,
    number INTEGER NOT NULL,
    started_utc TEXT NOT NULL,
    ended_utc TEXT NOT NULL,
    word TEXT NOT NULL,
    grid TEXT NOT NULL,
    time_limit INTEGER NOT NULL,
    world TEXT NOT NULL,
    scored INTEGER NOT NULL,
    season_name TEXT,
    language TEXT NOT NULL DEFAULT 'en_US',
    corrects INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS waiting_players(
    seq INTEGER NOT NULL REFERENCES waiting_rounds(seq) ON DELETE CASCADE,
    ord INTEGER NOT NULL,
    player TEXT NOT NULL,
    points INTEGER NOT NULL,
    raw_text TEXT NOT NULL,
    raw_left_out INTEGER NOT NULL,
    words TEXT NOT NULL,
    PRIMARY KEY(seq, ord)) WITHOUT ROWID;
PRAGMA user_version = 2;
)sql";
// Version 1 to 2: the round's language (the rounds waiting from before were English), and
// corrections waiting among the rounds.
const char* const kToVersion2 =
    "ALTER TABLE waiting_rounds ADD COLUMN language TEXT NOT NULL DEFAULT 'en_US'; "
    "ALTER TABLE waiting_rounds ADD COLUMN corrects INTEGER NOT NULL DEFAULT 0; "
    "PRAGMA user_version = 2;";

// json_each walks a JSON array whose elements are three-element arrays; ORDER BY key follows the
// array index, so words come back in the order they were stored, each as two texts and an integer.
const char* const kWordsOf =
    "SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]'), "
    "json_extract(value, '$[2]') FROM json_each(?1) ORDER BY key";

}  // namespace

// Draws 16 bytes four at a time from each random_device value, lowest byte first, sets the version
// and variant bits, then prints lowercase hex with hyphens before bytes 4, 6, 8 and 10:
// 8-4-4-4-12, 36 characters in all.
std::string NewRoundId() {
    // thread_local gives each calling thread a device of its own.
    static thread_local std::random_device device;
    std::array<unsigned char, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const unsigned int r = device();
        for (std::size_t k = 0; k < 4; ++k)
            bytes[i + k] = static_cast<unsigned char>(r >> (8 * k));
    }
    // Keeps the low nibble and sets the high one to 4: 0xab becomes 0x4b, so the third group
    // always starts with 4.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    // Keeps the low six bits and sets the top two to 10: 0xff becomes 0xbf, so the fourth group
    // starts with 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // the RFC's variant
    std::string out;
    char hex[3];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out += '-';
        // Two hex digits and the terminating zero fill hex[3] exactly.
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        out += hex;
    }
    return out;
}

CommunityOutbox::CommunityOutbox(std::filesystem::path file) : file_(std::move(file)) {}

CommunityOutbox::~CommunityOutbox() {
    if (db_)
        sqlite3_close_v2(db_);
}

std::optional<std::string> CommunityOutbox::exec(const char* sql) {
    return SqliteExec(db_, sql);
}

// Returns at once when already open, so every public method can call it first. On the failure
// paths up to BEGIN the handle is closed and cleared, so the next call tries again from the start.
std::optional<std::string> CommunityOutbox::open() {
    if (db_)
        return std::nullopt;
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails; the message is read from it
        // before closing, and a null handle means no memory could be had for one.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return why;
    }
    // The pushing thread's connection and the card's share this file; for up to 5000 ms a locked
    // file is waited on rather than failing busy at once.
    sqlite3_busy_timeout(db_, 5000);
    std::int64_t fileVersion = 0;
    {
        SqliteStatement version(db_, "PRAGMA user_version");
        if (version.step() == SQLITE_ROW)
            fileVersion = version.integer(0);
    }
    // A file from a newer schema is left untouched instead of being run through a schema this
    // program does not know.
    if (fileVersion > kOutboxVersion) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return std::string("it was written by a newer Lexitile");
    }
    // Like the results file: a committed round survives the program being killed.
    if (auto why = exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                        "PRAGMA foreign_keys=ON; BEGIN IMMEDIATE;")) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return why;
    }
    // BEGIN IMMEDIATE above takes the write lock first, so two connections opening together cannot
    // both upgrade. Version 1 is upgraded in place; version 0, a new file, gets the full schema,
    // and version 2 runs it again as a no-op because of IF NOT EXISTS.
    if (auto why = exec(fileVersion == 1 ? kToVersion2 : kSchema)) {
        exec("ROLLBACK");
        return why;
    }
    return exec("COMMIT");
}

std::optional<std::string> CommunityOutbox::add(const RoundRecord& round, const std::string& id) {
    return insert(round, id, false);
}

std::optional<std::string> CommunityOutbox::addCorrection(const RoundRecord& round,
                                                          const std::string& id) {
    return insert(round, id, true);
}

std::optional<std::string> CommunityOutbox::insert(const RoundRecord& round, const std::string& id,
                                                   bool correction) {
    if (auto why = open())
        return why;
    SqliteTransaction transaction(db_);
    if (transaction.failure())
        return transaction.failure();
    SqliteStatement insert(db_,
                           "INSERT INTO waiting_rounds(round_uuid, number, started_utc, ended_utc, "
                           "word, grid, time_limit, world, scored, language, corrects) "
                           "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) "
                           "ON CONFLICT(round_uuid) DO NOTHING");
    // An empty id gets a fresh UUID; a given one is reused, so a write handed on twice hits the
    // UNIQUE conflict and is queued once.
    const std::string roundId = id.empty() ? NewRoundId() : id;
    insert.bind(1, roundId).bind(2, std::int64_t{round.number}).bind(3, round.startedUtc);
    insert.bind(4, round.endedUtc).bind(5, round.word).bind(6, round.grid);
    insert.bind(7, std::int64_t{round.timeLimitMinutes}).bind(8, round.world);
    insert.bind(9, std::int64_t{round.scored ? 1 : 0}).bind(10, round.language);
    insert.bind(11, std::int64_t{correction ? 1 : 0});
    // Returns without committing, so a failed round insert or any failed player insert below
    // leaves the round out entirely.
    if (insert.step() != SQLITE_DONE)
        return std::string(sqlite3_errmsg(db_));
    // Waiting already, with its players.
    if (sqlite3_changes(db_) == 0)
        return std::nullopt;
    // Because seq is the rowid, the new row's rowid is its seq, and the player rows hang off it.
    const std::int64_t seq = sqlite3_last_insert_rowid(db_);
    SqliteStatement player(db_,
                           "INSERT INTO waiting_players(seq, ord, player, points, raw_text, "
                           "raw_left_out, words) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    // ord counts from 0 in the order given, and oldest reads players back by ord.
    std::int64_t ord = 0;
    for (const PlayerRound& p : round.players) {
        const std::string words = SqliteWordsJson(p.words);
        player.bind(1, seq).bind(2, ord++).bind(3, p.name).bind(4, std::int64_t{p.points});
        player.bind(5, p.rawText).bind(6, static_cast<std::int64_t>(p.rawLeftOut));
        player.bind(7, words);
        if (player.step() != SQLITE_DONE)
            return std::string(sqlite3_errmsg(db_));
        // Reset so the same prepared statement can take the next player's binds.
        player.reset();
    }
    return transaction.commit();
}

std::optional<std::string> CommunityOutbox::addSeason(const std::string& name,
                                                      const std::string& startedUtc,
                                                      const std::string& id) {
    if (auto why = open())
        return why;
    SqliteStatement insert(db_,
                           "INSERT INTO waiting_rounds(round_uuid, number, started_utc, ended_utc, "
                           "word, grid, time_limit, world, scored, season_name) "
                           "VALUES(?1, 0, ?2, ?2, '', '', 0, '', 0, ?3) "
                           "ON CONFLICT(round_uuid) DO NOTHING");
    const std::string seasonId = id.empty() ? NewRoundId() : id;
    insert.bind(1, seasonId).bind(2, startedUtc).bind(3, name);
    if (insert.step() != SQLITE_DONE)
        return std::string(sqlite3_errmsg(db_));
    return std::nullopt;
}

std::optional<WaitingRound> CommunityOutbox::oldest() {
    // A file that cannot be opened reads as nothing waiting and the reason is not returned; the
    // pusher calls open itself first to learn it.
    if (open())
        return std::nullopt;
    SqliteStatement roundRow(
        db_,
        "SELECT seq, round_uuid, number, started_utc, ended_utc, word, grid, "
        "time_limit, world, scored, season_name IS NOT NULL, season_name, language, "
        "corrects "
        "FROM waiting_rounds ORDER BY seq LIMIT 1");
    // An empty table gives nothing.
    if (roundRow.step() != SQLITE_ROW)
        return std::nullopt;
    WaitingRound out;
    out.seq = roundRow.integer(0);
    out.id = roundRow.text(1);
    out.round.number = static_cast<int>(roundRow.integer(2));
    out.round.startedUtc = roundRow.text(3);
    out.round.endedUtc = roundRow.text(4);
    out.round.word = roundRow.text(5);
    out.round.grid = roundRow.text(6);
    out.round.timeLimitMinutes = static_cast<int>(roundRow.integer(7));
    out.round.world = roundRow.text(8);
    out.round.scored = roundRow.integer(9) != 0;
    if (roundRow.integer(10) != 0)
        out.seasonName = roundRow.text(11);
    out.round.language = roundRow.text(12);
    out.correction = roundRow.integer(13) != 0;
    SqliteStatement players(db_,
                            "SELECT player, points, raw_text, raw_left_out, words FROM "
                            "waiting_players WHERE seq = ?1 ORDER BY ord");
    // Prepared once and rebound for each player's JSON, with a reset after each player's words.
    SqliteStatement words(db_, kWordsOf);
    players.bind(1, out.seq);
    while (players.step() == SQLITE_ROW) {
        PlayerRound player;
        player.name = players.text(0);
        player.points = static_cast<int>(players.integer(1));
        player.rawText = players.text(2);
        player.rawLeftOut = static_cast<std::size_t>(players.integer(3));
        const std::string json = players.text(4);
        words.bind(1, json);
        while (words.step() == SQLITE_ROW)
            player.words.push_back(
                {words.text(0), words.text(1), static_cast<int>(words.integer(2))});
        words.reset();
        out.round.players.push_back(std::move(player));
    }
    return out;
}

std::optional<std::string> CommunityOutbox::remove(std::int64_t seq) {
    if (auto why = open())
        return why;
    // The player rows go too, by the cascade; a seq no longer present deletes nothing and still
    // returns no problem.
    SqliteStatement drop(db_, "DELETE FROM waiting_rounds WHERE seq = ?1");
    if (drop.bind(1, seq).step() != SQLITE_DONE)
        return std::string(sqlite3_errmsg(db_));
    return std::nullopt;
}

std::int64_t CommunityOutbox::count() {
    // A file that cannot be opened counts as none waiting.
    if (open())
        return 0;
    SqliteStatement rows(db_, "SELECT COUNT(*) FROM waiting_rounds");
    return rows.step() == SQLITE_ROW ? rows.integer(0) : 0;
}

}  // namespace lexitile
