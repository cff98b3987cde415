#pragma once

// What the community tests share: the binary's cluster and rounds to push.

#include <cstdio>
#include <string>
#include <vector>

#include "core/results/RoundRecord.h"
#include "integration/community/PgCluster.h"

namespace lexitile::test {

// The cluster every test of the binary uses (each test on a database of its own).
PgCluster& Cluster();

// A scored round in `world` at minute `minute` of an evening, each named player scoring
// `points` with one accepted word.
inline RoundRecord CommunityRoundAt(int minute, const std::string& world,
                                    const std::vector<std::string>& players, int points = 3) {
    RoundRecord round;
    const int hour = 20 + minute / 60;
    char time[32];
    std::snprintf(time, sizeof time, "2026-12-13T%02d:%02d:00Z", hour, minute % 60);
    round.startedUtc = time;
    std::snprintf(time, sizeof time, "2026-12-13T%02d:%02d:30Z", hour, minute % 60);
    round.endedUtc = time;
    round.number = minute + 1;
    round.word = "GRAPEVINE";
    round.grid = "EGRAPVINE";
    round.timeLimitMinutes = 1;
    round.world = world;
    for (const std::string& name : players)
        round.players.push_back({name, points, "vine", 0, {{"VINE", "accepted", points}}});
    return round;
}

}  // namespace lexitile::test
