#pragma once

// Where finished rounds are kept beyond the run: a port of the core, so the game knows
// nothing of the database behind it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/results/CommunityPage.h"
#include "core/results/LeaderRow.h"
#include "core/results/RoundRecord.h"
#include "core/results/Season.h"

namespace lexitile {

// Why a round could not be corrected when the results file no longer holds it.
inline constexpr const char* kRoundNotInFile = "the results file no longer holds that round";

class ResultsStore {
public:
    virtual ~ResultsStore() = default;

    // False when the results were found unusable at start (and the host told so): nothing is
    // kept and there is nothing to show.
    virtual bool available() const = 0;

    // Keeps the round whole or not at all. On failure returns why, and nothing of it stays.
    virtual std::optional<std::string> keepRound(const RoundRecord& round) = 0;

    // Tonight's rounds, oldest first: the latest sitting (Sitting.h), whenever the program
    // was started.
    virtual std::vector<RoundRecord> tonight() = 0;
    // Every player's line over a season's rounds (the current one when none is named), or
    // over all rounds; nobody left out, in no particular order.
    virtual std::vector<LeaderRow> seasonLeaders(std::optional<std::int64_t> season) = 0;
    virtual std::vector<LeaderRow> allTimeLeaders() = 0;
    // The scored rounds played in one language (its code), oldest first, with their players:
    // of one season, or of every season when none is named. Leaderboards of one language are
    // counted from them.
    virtual std::vector<RoundRecord> roundsInLanguage(const std::string& language,
                                                      std::optional<std::int64_t> season) = 0;

    // The season new rounds count for; one is begun with the first round kept.
    virtual std::optional<Season> currentSeason() = 0;
    virtual std::optional<Season> findSeason(const std::string& name) = 0;
    virtual std::vector<Season> seasons() = 0;
    // Begins a season; the rounds kept from now on count for it.
    virtual std::optional<std::string> startSeason(const std::string& name,
                                                   const std::string& startedUtc) = 0;

    // The latest rounds kept, newest first, without their players: for the host to choose one.
    virtual std::vector<RoundRecord> latestRounds(std::size_t most) = 0;
    // One kept round whole, or nothing when the file holds it no more.
    virtual std::optional<RoundRecord> findRound(std::int64_t id) = 0;
    // A kept round judged again (RoundCorrection.h): each player's points and words replace the
    // kept ones, and the season's totals are counted again, all in one transaction. The round
    // is known by its id, its start and its number; one the file no longer holds is refused
    // (kRoundNotInFile). On failure returns why, and nothing changed.
    virtual std::optional<std::string> correctRound(const RoundRecord& round) = 0;

    // The community's views for the page, read there and then, when a community server is set;
    // nothing otherwise.
    virtual std::optional<CommunityPage> communityPage() { return std::nullopt; }

    // What went wrong when the store was opened (a damaged file moved aside, ...), for the
    // host; each problem is handed out once.
    virtual std::vector<std::string> takeProblems() = 0;
};

}  // namespace lexitile
