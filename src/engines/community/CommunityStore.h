#pragma once

// The season a community's hosts share, on the community's PostgreSQL server: every host's
// kept rounds, each once (by the id the round got when it ended), each player's totals per
// season kept as rounds arrive, and the three views (tonight, this season, all time) across
// every host. The first card to connect makes the tables; each card takes them forward by a
// version number, and one older than the tables refuses to write.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/results/CommunityPage.h"
#include "core/results/LeaderRow.h"
#include "core/results/RoundRecord.h"
#include "core/results/Season.h"
#include "engines/community/CommunitySettings.h"
#include "engines/community/PgConnection.h"
#include "engines/community/PgTransaction.h"

namespace lexitile {

class CommunityStore {
public:
    static constexpr int kSchemaVersion = 2;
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

    // A round this host kept, judged again on this card (known by its world, start and number
    // among this login's rounds): its players' points and words replace the kept ones and the
    // season's totals of its players are counted again, in one transaction, so a correction
    // delivered twice ends as once. A round the server does not hold as this card kept it is
    // left alone.
    std::optional<std::string> correct(const RoundRecord& round);

    // The latest sitting across every host (Sitting.h), oldest first.
    std::optional<std::vector<CommunityRound>> tonight();
    // The current season's totals when none is named.
    std::optional<std::vector<CommunityLeader>> seasonLeaders(std::optional<std::int64_t> season);
    std::optional<std::vector<CommunityLeader>> allTimeLeaders();
    std::optional<Season> currentSeason();
    std::vector<Season> seasons();
    // Tonight, the current season and its leaders, and all time, into `views`; says why not.
    std::optional<std::string> readViews(CommunityPage& views);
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
    // Writes these players' season totals in a world over what was there.
    PgResult putTotals(const std::string& season, const std::string& world,
                       const std::map<std::string, LeaderRow>& totals);
    // The version check and the write lock that begin every write, in `transaction`.
    std::optional<std::string> beginWrite(PgTransaction& transaction);
    std::optional<std::string> failed(const PgResult& result);
    // Tells every listening card of the round (or season), and ends the write.
    std::optional<std::string> notifyAndCommit(const std::string& id, PgTransaction& transaction);

    CommunitySettings settings_;
    PgConnection db_;
    std::string lastError_;
};

// The community's views for the results page: read from the server there and then, saying
// when they are not up to date (`waiting` rounds of this card on their way, the last push's
// problem, or the server out of reach).
CommunityPage ReadCommunityPage(const CommunitySettings& settings, std::int64_t waiting,
                                const std::string& pushProblem);

}  // namespace lexitile
