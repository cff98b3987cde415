#pragma once

// The season a community's hosts share, on the community's PostgreSQL server: every host's
// kept rounds, each once (by the id the round got when it ended), each player's totals per
// season kept as rounds arrive, and the three views (tonight, this season, all time) across
// every host. The first card to connect makes the tables; each card takes them forward by a
// version number, and one older than the tables refuses to write.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/results/LeaderRow.h"
#include "core/results/RoundRecord.h"
#include "core/results/Season.h"
#include "engines/community/CommunitySettings.h"
#include "engines/community/PgConnection.h"

namespace lexitile {

// A round as the community sees it: which host kept it (the login it was pushed with).
struct CommunityRound {
    std::string id;  // the round's UUID
    std::string host;
    RoundRecord round;
};

// A player is a name in a world: an IRC "Ann" and a Discord "Ann" are two players.
struct CommunityLeader {
    std::string world;
    LeaderRow row;
};

class CommunityStore {
public:
    static constexpr int kSchemaVersion = 1;
    // Told on every round kept, with the round's id as the payload.
    static constexpr const char* kRoundsChannel = "lexitile_rounds";

    explicit CommunityStore(CommunitySettings settings) : settings_(std::move(settings)) {}

    // Connects and brings the tables up to this card's version; says why not in plain words.
    std::optional<std::string> open();
    void close() { db_.close(); }
    bool isOpen() const { return db_.isOpen(); }

    // Keeps a round under its id; a round already there (a push repeated after a lost answer)
    // changes nothing. Totals move only with the round that was inserted, in its transaction.
    std::optional<std::string> push(const std::string& roundId, const RoundRecord& round);

    // The latest sitting across every host (Sitting.h), oldest first.
    std::optional<std::vector<CommunityRound>> tonight();
    // The current season's totals when none is named.
    std::optional<std::vector<CommunityLeader>> seasonLeaders(std::optional<std::int64_t> season);
    std::optional<std::vector<CommunityLeader>> allTimeLeaders();
    std::optional<Season> currentSeason();
    std::vector<Season> seasons();
    // A new season for every host: the rounds pushed from now on count for it. Under an id,
    // a season begun before is not begun again.
    std::optional<std::string> startSeason(const std::string& name, const std::string& startedUtc,
                                           const std::string& seasonId = {});

    // Waits for rounds kept by any host: after this, notifications() hands their ids out.
    std::optional<std::string> listen();
    PgConnection& connection() { return db_; }

    // What the last failed call said, for the host.
    const std::string& lastError() const { return lastError_; }

private:
    std::optional<std::string> migrate();
    // The current season's id, made ("Season 1") when there is none yet.
    PgResult seasonForRound(const std::string& startedUtc);
    std::optional<std::string> failed(const PgResult& result);
    std::optional<std::string> rollback(const PgResult& result);

    CommunitySettings settings_;
    PgConnection db_;
    std::string lastError_;
};

// The player's words as the server keeps them: a JSON array of [word, verdict, points].
std::string WordsJson(const std::vector<JudgedWord>& words);

}  // namespace lexitile
