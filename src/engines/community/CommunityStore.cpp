// The season a community's hosts share: see CommunityStore.h.
#include "engines/community/CommunityStore.h"

#include <array>
#include <map>
#include <utility>

#include "core/results/Leaderboard.h"
#include "core/results/Sitting.h"
#include "core/text/Filled.h"
#include "engines/community/CommunityTexts.h"
#include "engines/community/ServerJson.h"

namespace lexitile {

namespace {

// Every write holds this lock for its transaction, so two hosts' rounds add to a player's
// totals one after the other and two first cards never make the tables twice. A round of
// 2,000 players holds it for a small part of a second.
const char* const kLockKey = "4910302573194825";

// Each entry takes the tables one version up, never down; a released entry is never changed.
// The totals are keyed by season, world and player: an IRC "Ann" and a Discord "Ann" are two.
const std::array<const char*, CommunityStore::kSchemaVersion> kMigrations = {
    R"sql(
CREATE TABLE lexitile_schema(version integer NOT NULL);
INSERT INTO lexitile_schema(version) VALUES (0);
CREATE TABLE seasons(
    id bigserial PRIMARY KEY,
    name text NOT NULL,
    started_at timestamptz NOT NULL,
    started_by text NOT NULL DEFAULT session_user,
    season_uuid uuid UNIQUE);
CREATE TABLE rounds(
    id bigserial PRIMARY KEY,
    round_uuid uuid NOT NULL UNIQUE,
    season_id bigint NOT NULL REFERENCES seasons(id),
    host text NOT NULL DEFAULT session_user,
    world text NOT NULL,
    number integer NOT NULL,
    started_at timestamptz NOT NULL,
    ended_at timestamptz NOT NULL,
    word text NOT NULL,
    grid text NOT NULL,
    time_limit integer NOT NULL,
    scored boolean NOT NULL,
    received_at timestamptz NOT NULL DEFAULT now());
CREATE INDEX rounds_by_start ON rounds(started_at, id);
CREATE TABLE round_players(
    round_id bigint NOT NULL REFERENCES rounds(id),
    seq integer NOT NULL,
    player text NOT NULL,
    points integer NOT NULL,
    raw_text text NOT NULL,
    raw_left_out bigint NOT NULL,
    words jsonb NOT NULL,
    PRIMARY KEY(round_id, seq));
CREATE TABLE player_totals(
    season_id bigint NOT NULL REFERENCES seasons(id),
    world text NOT NULL,
    player text NOT NULL,
    points bigint NOT NULL,
    rounds bigint NOT NULL,
    words_accepted bigint NOT NULL,
    best_word text NOT NULL,
    best_points integer NOT NULL,
    nines bigint NOT NULL,
    PRIMARY KEY(season_id, world, player));
)sql",
    // The language a round's words were played in; every earlier round was English.
    R"sql(
ALTER TABLE rounds ADD COLUMN language text NOT NULL DEFAULT 'en_US';
)sql",
};

// newerTables fills the two placeholders in order: the server's version first, then this card's
// kSchemaVersion.
const char* const kNewer =
    "The community server's tables were made by a newer Lexitile (version %d; this card knows "
    "%d). Update this card to keep rounds there.";
// Used by migrate and beginWrite, which store the text in lastError_ and hand it back as the
// reason for refusing.
std::string newerTables(int version) {
    return Filled(kNewer,
                  {std::to_string(version), std::to_string(CommunityStore::kSchemaVersion)});
}
const char* const kLost = "The connection to the community server was lost.";
// The name seasonForRound gives the season it makes when the server holds no season at all yet.
const char* const kFirstSeason = "Season 1";

// Times as the local file writes them: "2024-05-01T20:15:03Z".
std::string utcColumn(const char* column) {
    // AT TIME ZONE 'UTC' turns the timestamptz into a plain UTC timestamp before to_char, so the
    // server's own time zone setting never shifts the text; the quoted T and Z in the pattern are
    // written literally. The column name is pasted into the SQL as given.
    return std::string("to_char(") + column +
           " AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"')";
}

// Reads seven consecutive columns starting at `first`, in the order kTotalsColumns lists them;
// callers pass 1 when column 0 holds the world, 0 otherwise.
LeaderRow leaderRowOf(const PgResult& rows, int row, int first) {
    LeaderRow out;
    out.name = rows.text(row, first);
    out.points = rows.integer(row, first + 1);
    out.rounds = rows.integer(row, first + 2);
    out.wordsAccepted = rows.integer(row, first + 3);
    out.bestWord = rows.text(row, first + 4);
    out.bestWordPoints = static_cast<int>(rows.integer(row, first + 5));
    out.nines = rows.integer(row, first + 6);
    return out;
}

// A round's players as one JSON array of [name, points, messages, bytes left out, words].
std::string playersJson(const RoundRecord& round) {
    // The array keeps the round's own player order; push and correct turn each position into the
    // player's seq through WITH ORDINALITY, counting from 1.
    nlohmann::json players = nlohmann::json::array();
    for (const PlayerRound& player : round.players)
        players.push_back(nlohmann::json::array({ServerText(player.name), player.points,
                                                 ServerText(player.rawText), player.rawLeftOut,
                                                 ServerWords(player.words)}));
    return ServerJson(players);
}

// Shared by every read of player_totals, so the columns always arrive in the order leaderRowOf
// expects.
const char* const kTotalsColumns =
    "player, points, rounds, words_accepted, best_word, best_points, nines";

}  // namespace

// Always returns a reason, so callers can return it straight away. When the connection has closed,
// the server's message is replaced by kLost.
std::optional<std::string> CommunityStore::failed(const PgResult& result) {
    lastError_ = db_.isOpen() ? "The community server said: " + result.message() : kLost;
    return lastError_;
}

// The notify is issued inside the write's transaction, so it is delivered only if the commit
// succeeds; a failed notify returns before committing. `id` is the round's uuid, or empty for a
// season start.
std::optional<std::string> CommunityStore::notifyAndCommit(const std::string& id,
                                                           PgTransaction& transaction) {
    // Every listening card hears of the round when it is committed, not before.
    const PgResult notified = db_.exec("SELECT pg_notify($1, $2)", {kRoundsChannel, id});
    if (!notified.ok())
        return failed(notified);
    const PgResult committed = transaction.commit();
    return committed.ok() ? std::nullopt : failed(committed);
}

// A failed migration closes the connection again, so a store that reports failure is never left
// open on tables it cannot use.
std::optional<std::string> CommunityStore::open() {
    if (auto why = db_.open(settings_)) {
        lastError_ = *why;
        return why;
    }
    if (auto why = migrate()) {
        db_.close();
        return why;
    }
    return std::nullopt;
}

std::optional<std::string> CommunityStore::migrate() {
    // The whole migration runs in one transaction under the advisory lock, so two cards starting
    // together take turns: the second reads the version the first wrote, once the first commits.
    PgTransaction transaction(db_);
    if (!transaction.begun().ok())
        return failed(transaction.begun());
    // to_regclass gives null when lexitile_schema does not exist yet, which is read as version 0
    // on an empty database; the first migration then creates that table.
    PgResult result = db_.exec(
        "SELECT pg_advisory_xact_lock($1::bigint), to_regclass('lexitile_schema')", {kLockKey});
    if (!result.ok())
        return failed(result);
    int version = 0;
    if (!result.isNull(0, 1)) {
        result = db_.run("SELECT version FROM lexitile_schema");
        // Anything but exactly one version row stops the migration.
        if (!result.ok() || result.rows() != 1)
            return failed(result);
        version = static_cast<int>(result.integer(0, 0));
    }
    // A newer server is refused before anything is written.
    if (version > kSchemaVersion)
        return lastError_ = newerTables(version);
    // Already current: the commit only ends the transaction, which releases the advisory lock.
    if (version == kSchemaVersion) {
        result = transaction.commit();
        return result.ok() ? std::nullopt : failed(result);
    }
    // The tables belong to the role that owns the schema when this login is one of its members:
    // then every host of the community (each a member) may write and migrate them, and none
    // needs to be a superuser or own the database.
    result = db_.run(
        "SELECT r.rolname FROM pg_namespace n JOIN pg_roles r ON r.oid = n.nspowner "
        "WHERE n.nspname = current_schema() AND r.rolname <> session_user "
        "AND r.rolname NOT LIKE 'pg\\_%' AND pg_has_role(session_user, r.oid, 'MEMBER')");
    // The query returns the schema's owning role only when it differs from this login, is not a
    // built-in pg_ role, and has this login as a member. With no such role, the tables are made
    // under the login itself.
    if (!result.ok())
        return failed(result);
    if (result.rows() == 1) {
        // SET LOCAL lasts only until this transaction ends, so the role change does not outlive
        // the migration.
        result = db_.run("SET LOCAL ROLE " + db_.quotedIdentifier(result.text(0, 0)));
        if (!result.ok())
            return failed(result);
    }
    // Each step runs migration v and then records v + 1: from version 1, only kMigrations[1] runs
    // and the table ends at 2. The array holds kSchemaVersion entries, so every index v is in
    // range. A failure partway leaves the earlier version, since nothing is committed.
    for (int v = version; v < kSchemaVersion; ++v) {
        result = db_.run(kMigrations[static_cast<std::size_t>(v)]);
        if (!result.ok())
            return failed(result);
        result =
            db_.exec("UPDATE lexitile_schema SET version = $1::integer", {std::to_string(v + 1)});
        if (!result.ok())
            return failed(result);
    }
    result = transaction.commit();
    if (!result.ok())
        return failed(result);
    return std::nullopt;
}

// One statement upserts every row, and a conflicting row is replaced whole, not added to, so
// callers pass totals already summed with what the season held. The positions in each JSON array
// match the columns of the INSERT.
PgResult CommunityStore::putTotals(const std::string& season, const std::string& world,
                                   const std::map<std::string, LeaderRow>& totals) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [name, row] : totals)
        rows.push_back(
            nlohmann::json::array({ServerText(name), row.points, row.rounds, row.wordsAccepted,
                                   ServerText(row.bestWord), row.bestWordPoints, row.nines}));
    return db_.exec(
        "INSERT INTO player_totals(season_id, world, player, points, rounds, words_accepted, "
        "best_word, best_points, nines) SELECT $1::bigint, $2, e->>0, (e->>1)::bigint, "
        "(e->>2)::bigint, (e->>3)::bigint, e->>4, (e->>5)::integer, (e->>6)::bigint "
        "FROM jsonb_array_elements($3::jsonb) AS e ON CONFLICT (season_id, world, player) "
        "DO UPDATE SET points = excluded.points, rounds = excluded.rounds, "
        "words_accepted = excluded.words_accepted, best_word = excluded.best_word, "
        "best_points = excluded.best_points, nines = excluded.nines",
        {season, world, ServerJson(rows)});
}

// Takes the same advisory lock as migrate, so writes from several hosts run one after another. On
// success the caller's transaction stays open for the write itself.
std::optional<std::string> CommunityStore::beginWrite(PgTransaction& transaction) {
    if (!db_.isOpen())
        return lastError_ = kLost;
    if (!transaction.begun().ok())
        return failed(transaction.begun());
    // Tables changed by a newer card since this one connected are not written either.
    PgResult result =
        db_.exec("SELECT pg_advisory_xact_lock($1::bigint), (SELECT version FROM lexitile_schema)",
                 {kLockKey});
    if (!result.ok())
        return failed(result);
    // The lock is taken first, so the version read here cannot change before this transaction
    // ends.
    if (const int version = static_cast<int>(result.integer(0, 1)); version > kSchemaVersion)
        return lastError_ = newerTables(version);
    return std::nullopt;
}

// The result's first cell is the season id on both paths: the newest season by id, or a new
// kFirstSeason starting when this round started. Under beginWrite's lock, two first rounds cannot
// both find the table empty.
PgResult CommunityStore::seasonForRound(const std::string& startedUtc) {
    PgResult result = db_.run("SELECT id FROM seasons ORDER BY id DESC LIMIT 1");
    if (!result.ok() || result.rows() == 1)
        return result;
    return db_.exec(
        "INSERT INTO seasons(name, started_at) VALUES($1, $2::timestamptz) RETURNING id",
        {kFirstSeason, startedUtc});
}

// Pushing the same roundId again changes nothing: the insert returns no row when the uuid is
// already there, and the round is committed without adding its players or totals a second time.
std::optional<std::string> CommunityStore::push(const std::string& roundId,
                                                const RoundRecord& round) {
    PgTransaction transaction(db_);
    if (auto why = beginWrite(transaction))
        return why;
    PgResult result = seasonForRound(round.startedUtc);
    if (!result.ok())
        return failed(result);
    const std::string seasonText = result.text(0, 0);
    result = db_.exec(
        "INSERT INTO rounds(round_uuid, season_id, world, number, started_at, ended_at, word, "
        "grid, time_limit, scored, language) VALUES($1::uuid, $2::bigint, $3, $4::integer, "
        "$5::timestamptz, $6::timestamptz, $7, $8, $9::integer, $10::boolean, $11) "
        "ON CONFLICT (round_uuid) DO NOTHING RETURNING id",
        {roundId, seasonText, round.world, std::to_string(round.number), round.startedUtc,
         round.endedUtc, round.word, round.grid, std::to_string(round.timeLimitMinutes),
         round.scored ? "true" : "false", round.language});
    if (!result.ok())
        return failed(result);
    if (result.rows() == 0) {
        // Kept before: the answer to an earlier push was lost. Nothing more to do.
        result = transaction.commit();
        return result.ok() ? std::nullopt : failed(result);
    }
    const std::string roundRow = result.text(0, 0);

    // The players in one statement, as a JSON array, so a round of 2,000 is one trip.
    const std::string players = playersJson(round);
    std::map<std::string, LeaderRow> totals;
    // Only scored rounds feed the totals. One entry per distinct name, so a name that appears
    // twice in a round is folded into one row by LeaderRow::add.
    for (const PlayerRound& player : round.players) {
        if (round.scored) {
            LeaderRow& row = totals[player.name];
            row.name = player.name;
            row.add(SummaryOf(player));
        }
    }
    // WITH ORDINALITY numbers the elements from 1, which becomes seq; e.p->4 keeps the words as
    // jsonb, while ->> gives text for the other fields.
    result = db_.exec(
        "INSERT INTO round_players(round_id, seq, player, points, raw_text, raw_left_out, words) "
        "SELECT $1::bigint, e.seq, e.p->>0, (e.p->>1)::integer, e.p->>2, (e.p->>3)::bigint, "
        "e.p->4 FROM jsonb_array_elements($2::jsonb) WITH ORDINALITY AS e(p, seq)",
        {roundRow, players});
    if (!result.ok())
        return failed(result);

    // An unscored round, or one with no players, leaves player_totals untouched.
    if (!totals.empty()) {
        // The names as JSON, to read what the season holds for them.
        nlohmann::json names = nlohmann::json::array();
        for (const auto& [name, row] : totals)
            names.push_back(ServerText(name));
        // A join, not a list to look through for each row: 2,000 names against 2,000 rows.
        result = db_.exec(std::string("SELECT ") + kTotalsColumns +
                              " FROM player_totals JOIN (SELECT jsonb_array_elements_text("
                              "$3::jsonb) AS player) AS named USING (player) "
                              "WHERE season_id = $1::bigint AND world = $2",
                          {seasonText, round.world, ServerJson(names)});
        if (!result.ok())
            return failed(result);
        // Where the season already holds a row for a name, the stored totals become the base and
        // the round's own figures are added to them with LeaderRow::add. Names with no stored row
        // keep the round's figures alone, so putTotals inserts them.
        for (int i = 0; i < result.rows(); ++i) {
            LeaderRow held = leaderRowOf(result, i, 0);
            auto found = totals.find(held.name);
            if (found == totals.end())
                continue;
            held.add(found->second);
            found->second = std::move(held);
        }
        result = putTotals(seasonText, round.world, totals);
        if (!result.ok())
            return failed(result);
    }
    // Other cards hear this round's uuid only once it is committed.
    return notifyAndCommit(roundId, transaction);
}

// The round is found by this login, its world, its start time and its number.
std::optional<std::string> CommunityStore::correct(const RoundRecord& round) {
    PgTransaction transaction(db_);
    if (auto why = beginWrite(transaction))
        return why;
    PgResult result = db_.exec(
        "SELECT id, season_id, scored, round_uuid FROM rounds WHERE host = session_user "
        "AND world = $1 AND started_at = $2::timestamptz AND number = $3::integer",
        {round.world, round.startedUtc, std::to_string(round.number)});
    if (!result.ok())
        return failed(result);
    // Zero or several matches return no error, so the caller counts the correction as done.
    if (result.rows() != 1) {
        // Kept before a server was set, or under another login: not the server's to correct.
        return std::nullopt;
    }
    const std::string roundRow = result.text(0, 0);
    const std::string seasonText = result.text(0, 1);
    // Postgres sends booleans as text here, "t" or "f".
    const bool scored = result.text(0, 2) == "t";
    const std::string roundId = result.text(0, 3);
    // The players are the round's own, in the order it was kept; only their scores change.
    result = db_.exec(
        "UPDATE round_players rp SET points = (e.p->>1)::integer, words = e.p->4 "
        "FROM jsonb_array_elements($2::jsonb) WITH ORDINALITY AS e(p, seq) "
        "WHERE rp.round_id = $1::bigint AND rp.seq = e.seq AND rp.player = e.p->>0",
        {roundRow, playersJson(round)});
    if (!result.ok())
        return failed(result);
    const PgResult held =
        db_.exec("SELECT count(*) FROM round_players WHERE round_id = $1::bigint", {roundRow});
    if (!held.ok())
        return failed(held);
    // Both counts must equal the local round's player count: every local player matched one by
    // one, and the server holds no extra players. With 5 local players and 6 on the server, held
    // is 6 and nothing is written back to the totals.
    if (result.affected() != static_cast<long long>(round.players.size()) ||
        held.integer(0, 0) != static_cast<long long>(round.players.size())) {
        // Not the round as this card kept it: left as it is.
        return std::nullopt;
    }
    // All scored rounds of this season and world for the round's players are summed again from
    // scratch, in round id order, because the best word depends on the order in which rounds are
    // folded. The results then replace the stored rows.
    if (scored) {
        // The season's totals of the round's players, counted again from their scored rounds in
        // the order the server took them, as keeping them one by one did.
        result = db_.exec(
            "SELECT rp.round_id, rp.seq, rp.player, rp.points, w.value->>0, w.value->>1, "
            "(w.value->>2)::integer FROM round_players rp JOIN rounds r ON r.id = rp.round_id "
            "LEFT JOIN LATERAL jsonb_array_elements(rp.words) WITH ORDINALITY AS w(value, ord) "
            "ON true WHERE r.season_id = $1::bigint AND r.world = $2 AND r.scored "
            "AND rp.player IN (SELECT player FROM round_players WHERE round_id = $3::bigint) "
            "ORDER BY rp.round_id, rp.seq, w.ord",
            {seasonText, round.world, roundRow});
        if (!result.ok())
            return failed(result);
        std::map<std::string, LeaderRow> totals;
        PlayerRound player;
        auto fold = [&] {
            LeaderRow& row = totals[player.name];
            row.name = player.name;
            row.add(SummaryOf(player));
        };
        // The LEFT JOIN gives one row per word, or one row with null words for a player with none.
        // A new (round_id, seq) pair starts a new player once the previous one is folded. For rows
        // (7,1,a), (7,1,b), (7,2,null), seq 1 is folded at i = 2 with two words, and seq 2 after
        // the loop.
        for (int i = 0; i < result.rows(); ++i) {
            const bool next = i == 0 || result.integer(i, 0) != result.integer(i - 1, 0) ||
                              result.integer(i, 1) != result.integer(i - 1, 1);
            if (next) {
                if (i > 0)
                    fold();
                player = PlayerRound{};
                player.name = result.text(i, 2);
                player.points = static_cast<int>(result.integer(i, 3));
            }
            if (!result.isNull(i, 4))
                player.words.push_back(
                    {result.text(i, 4), result.text(i, 5), static_cast<int>(result.integer(i, 6))});
        }
        // With no rows, `player` is still empty, and folding it would add a nameless row.
        if (result.rows() > 0)
            fold();
        result = putTotals(seasonText, round.world, totals);
        if (!result.ok())
            return failed(result);
    }
    // The other hosts' windows read the views again.
    return notifyAndCommit(roundId, transaction);
}

std::optional<std::vector<CommunityRound>> CommunityStore::tonight() {
    // The sitting begins at the latest round that started six hours or more after every
    // round before it had ended; hosts' rounds overlap, so it is the latest end before that
    // counts, not the previous round's.
    const PgResult rounds = db_.exec(
        "WITH ordered AS (SELECT started_at, max(ended_at) OVER (ORDER BY started_at, id ROWS "
        "BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING) AS before FROM rounds), "
        "sitting AS (SELECT max(started_at) AS first FROM ordered WHERE before IS NULL "
        "OR started_at - before >= make_interval(secs => $1::double precision)) "
        "SELECT r.id, r.round_uuid, r.host, r.number, " +
            utcColumn("r.started_at") + ", " + utcColumn("r.ended_at") +
            ", r.word, r.grid, r.time_limit, r.world, r.scored, r.language FROM rounds r, sitting "
            "WHERE r.started_at >= sitting.first ORDER BY r.started_at, r.id",
        {std::to_string(kSittingGapSeconds)});
    // A failed read yields nullopt, with the reason left in lastError_ for readViews.
    if (!rounds.ok()) {
        failed(rounds);
        return std::nullopt;
    }
    std::vector<CommunityRound> out;
    // byRow maps each server row id to its place in `out`. ids becomes an array literal such as
    // "{3,4,9}", so the players of every round come back in one query.
    std::map<long long, std::size_t> byRow;
    std::string ids = "{";
    for (int i = 0; i < rounds.rows(); ++i) {
        CommunityRound round;
        round.id = rounds.text(i, 1);
        round.host = rounds.text(i, 2);
        round.round.number = static_cast<int>(rounds.integer(i, 3));
        round.round.startedUtc = rounds.text(i, 4);
        round.round.endedUtc = rounds.text(i, 5);
        round.round.word = rounds.text(i, 6);
        round.round.grid = rounds.text(i, 7);
        round.round.timeLimitMinutes = static_cast<int>(rounds.integer(i, 8));
        round.round.world = rounds.text(i, 9);
        round.round.scored = rounds.text(i, 10) == "t";
        round.round.language = rounds.text(i, 11);
        byRow[rounds.integer(i, 0)] = out.size();
        ids += (ids.size() > 1 ? "," : "") + rounds.text(i, 0);
        out.push_back(std::move(round));
    }
    ids += '}';
    // No rounds: the players query is skipped.
    if (out.empty())
        return out;
    const PgResult players = db_.exec(
        "SELECT rp.round_id, rp.seq, rp.player, rp.points, rp.raw_text, rp.raw_left_out, "
        "w.value->>0, w.value->>1, (w.value->>2)::integer FROM round_players rp "
        "LEFT JOIN LATERAL jsonb_array_elements(rp.words) WITH ORDINALITY AS w(value, ord) "
        "ON true WHERE rp.round_id = ANY($1::bigint[]) ORDER BY rp.round_id, rp.seq, w.ord",
        {ids});
    if (!players.ok()) {
        failed(players);
        return std::nullopt;
    }
    // Grouped like correct does: a change of (round_id, seq) starts a player, and each word row
    // adds to the last player of that round. bigserial ids start at 1, so -1 never matches a real
    // round.
    long long lastRound = -1;
    long long lastSeq = -1;
    for (int i = 0; i < players.rows(); ++i) {
        RoundRecord& round = out[byRow[players.integer(i, 0)]].round;
        if (players.integer(i, 0) != lastRound || players.integer(i, 1) != lastSeq) {
            lastRound = players.integer(i, 0);
            lastSeq = players.integer(i, 1);
            PlayerRound player;
            player.name = players.text(i, 2);
            player.points = static_cast<int>(players.integer(i, 3));
            player.rawText = players.text(i, 4);
            player.rawLeftOut = static_cast<std::size_t>(players.integer(i, 5));
            round.players.push_back(std::move(player));
        }
        if (!players.isNull(i, 6))
            round.players.back().words.push_back(
                {players.text(i, 6), players.text(i, 7), static_cast<int>(players.integer(i, 8))});
    }
    return out;
}

std::optional<std::vector<CommunityLeader>> CommunityStore::seasonLeaders(
    std::optional<std::int64_t> season) {
    PgResult result;
    // With no season given, the newest season by id is read. There is one leader per (world,
    // player) row, in the order the server returns them.
    if (season)
        result = db_.exec(std::string("SELECT world, ") + kTotalsColumns +
                              " FROM player_totals WHERE season_id = $1::bigint",
                          {std::to_string(*season)});
    else
        result = db_.run(std::string("SELECT world, ") + kTotalsColumns +
                         " FROM player_totals WHERE season_id = "
                         "(SELECT max(id) FROM seasons)");
    if (!result.ok()) {
        failed(result);
        return std::nullopt;
    }
    std::vector<CommunityLeader> out;
    out.reserve(static_cast<std::size_t>(result.rows()));
    for (int i = 0; i < result.rows(); ++i)
        out.push_back({result.text(i, 0), leaderRowOf(result, i, 1)});
    return out;
}

// Every season's rows are summed per world and player, so the same name in two worlds stays two
// leaders; the map orders the result by world, then name.
std::optional<std::vector<CommunityLeader>> CommunityStore::allTimeLeaders() {
    const PgResult result =
        db_.run(std::string("SELECT world, ") + kTotalsColumns + " FROM player_totals");
    if (!result.ok()) {
        failed(result);
        return std::nullopt;
    }
    // Folded here, by the rule every other leaderboard uses for the best word.
    std::map<std::pair<std::string, std::string>, LeaderRow> byPlayer;
    for (int i = 0; i < result.rows(); ++i) {
        LeaderRow row = leaderRowOf(result, i, 1);
        LeaderRow& total = byPlayer[{result.text(i, 0), row.name}];
        total.name = row.name;
        total.add(row);
    }
    std::vector<CommunityLeader> out;
    for (auto& [key, row] : byPlayer)
        out.push_back({key.first, std::move(row)});
    return out;
}

std::optional<Season> CommunityStore::currentSeason() {
    const PgResult result = db_.run("SELECT id, name, " + utcColumn("started_at") +
                                    " FROM seasons ORDER BY id DESC LIMIT 1");
    // No season yet gives nullopt without recording an error; only a failed query sets lastError_.
    if (!result.ok() || result.rows() != 1) {
        if (!result.ok())
            failed(result);
        return std::nullopt;
    }
    return Season{result.integer(0, 0), result.text(0, 1), result.text(0, 2)};
}

std::vector<Season> CommunityStore::seasons() {
    std::vector<Season> out;
    // Oldest season first, by id.
    const PgResult result =
        db_.run("SELECT id, name, " + utcColumn("started_at") + " FROM seasons ORDER BY id");
    if (!result.ok())
        failed(result);
    for (int i = 0; i < result.rows(); ++i)
        out.push_back({result.integer(i, 0), result.text(i, 1), result.text(i, 2)});
    return out;
}

std::optional<std::string> CommunityStore::readViews(CommunityPage& views) {
    // One snapshot for the four, so a round another host keeps meanwhile is in all or none.
    PgTransaction snapshot(db_, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    if (!snapshot.begun().ok())
        return failed(snapshot.begun());
    auto tonightRounds = tonight();
    auto season = currentSeason();
    auto leaders = seasonLeaders(std::nullopt);
    auto allTime = allTimeLeaders();
    if (!tonightRounds || !leaders || !allTime)
        return lastError_;
    snapshot.commit();
    views.tonight = std::move(*tonightRounds);
    views.season = std::move(season);
    views.seasonLeaders = std::move(*leaders);
    views.allTime = std::move(*allTime);
    return std::nullopt;
}

// Each call opens a connection of its own. page.read is true only when both the connection and the
// reads succeed; CommunityLag receives the reason, which is empty on success, the count of rounds
// waiting and the push problem.
CommunityPage ReadCommunityPage(const CommunitySettings& settings, std::int64_t waiting,
                                const std::string& pushProblem) {
    CommunityPage page;
    CommunityStore store(settings);
    std::optional<std::string> why = store.open();
    if (!why)
        why = store.readViews(page);
    page.read = !why;
    page.notUpToDate = CommunityLag(why.value_or(""), waiting, pushProblem);
    return page;
}

// season_uuid is unique, so a retried start with the same id inserts nothing. An empty seasonId is
// sent as SQL NULL, and NULLs never conflict in a unique column, so such a start always adds a
// season.
std::optional<std::string> CommunityStore::startSeason(const std::string& name,
                                                       const std::string& startedUtc,
                                                       const std::string& seasonId) {
    PgTransaction transaction(db_);
    if (auto why = beginWrite(transaction))
        return why;
    // A season start repeated after a lost answer begins nothing new.
    PgResult result = db_.exec(
        "INSERT INTO seasons(name, started_at, season_uuid) VALUES($1, $2::timestamptz, "
        "$3::uuid) ON CONFLICT (season_uuid) DO NOTHING",
        {name, startedUtc, seasonId.empty() ? std::nullopt : std::optional<std::string>(seasonId)});
    if (!result.ok())
        return failed(result);
    return notifyAndCommit("", transaction);
}

// This connection subscribes to kRoundsChannel, on which notifyAndCommit announces each committed
// write; the channel name is quoted as an identifier.
std::optional<std::string> CommunityStore::listen() {
    const PgResult result = db_.run(std::string("LISTEN ") + db_.quotedIdentifier(kRoundsChannel));
    return result.ok() ? std::nullopt : failed(result);
}

}  // namespace lexitile
