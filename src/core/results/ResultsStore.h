#pragma once

// Where finished rounds are kept beyond the run: a port of the core, so the game knows
// nothing of the database behind it.

#include <optional>
#include <string>
#include <vector>

#include "core/results/LeaderRow.h"
#include "core/results/RoundRecord.h"
#include "core/results/Season.h"

namespace lexitile {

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

    // The season new rounds count for; one is begun with the first round kept.
    virtual std::optional<Season> currentSeason() = 0;
    virtual std::optional<Season> findSeason(const std::string& name) = 0;
    virtual std::vector<Season> seasons() = 0;
    // Begins a season; the rounds kept from now on count for it.
    virtual std::optional<std::string> startSeason(const std::string& name,
                                                   const std::string& startedUtc) = 0;

    // What went wrong when the store was opened (a damaged file moved aside, ...), for the
    // host; each problem is handed out once.
    virtual std::vector<std::string> takeProblems() = 0;
};

}  // namespace lexitile
