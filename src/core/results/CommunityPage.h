#pragma once

// The community's views as the results page shows them: tonight across every host, each round
// naming its host and world, this season's and all time's leaderboards (a player being a name in
// a world), and whether they are up to date.

#include <optional>
#include <string>
#include <vector>

#include "core/results/LeaderRow.h"
#include "core/results/RoundRecord.h"
#include "core/results/Season.h"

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

struct CommunityPage {
    // Why the views are not up to date (this card's rounds waiting, the server out of reach),
    // in the words the results window uses; empty when they are.
    std::string notUpToDate;
    bool read = false;  // false when the server could not be read at all
    std::vector<CommunityRound> tonight;
    std::optional<Season> season;
    std::vector<CommunityLeader> seasonLeaders;
    std::vector<CommunityLeader> allTime;
};

}  // namespace lexitile
