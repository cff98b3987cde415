// The leaderboards: see Leaderboard.h.
#include "core/results/Leaderboard.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/rules/Tiles.h"
#include "core/rules/Verdict.h"
#include "core/text/Trim.h"

namespace lexitile {

// One round's row for one player. The points are the round's total for that player, not a sum over
// the words. Only accepted words count, and a word whose tile count equals kGridTiles counts as a
// nine.
LeaderRow SummaryOf(const PlayerRound& player) {
    LeaderRow row;
    row.name = player.name;
    row.points = player.points;
    row.rounds = 1;
    for (const JudgedWord& word : player.words) {
        if (!IsAccepted(word.verdict))
            continue;
        ++row.wordsAccepted;
        if (TileCount(word.word) == kGridTiles)
            ++row.nines;
        if (row.betterWord(word.word, word.points)) {
            row.bestWord = word.word;
            row.bestWordPoints = word.points;
        }
    }
    return row;
}

// Rounds with `scored` false are skipped, so stopped rounds add neither rounds nor words. Rows are
// keyed by exact name, so they come out in ascending name order.
std::vector<LeaderRow> LeadersOf(const std::vector<RoundRecord>& rounds) {
    std::map<std::string, LeaderRow> byName;
    for (const RoundRecord& round : rounds) {
        if (!round.scored)
            continue;
        for (const PlayerRound& player : round.players) {
            LeaderRow& row = byName[player.name];
            // Set before add, because add folds in only the numbers and the best word, never the
            // name.
            row.name = player.name;
            row.add(SummaryOf(player));
        }
    }
    std::vector<LeaderRow> rows;
    for (auto& [name, row] : byName)
        rows.push_back(std::move(row));
    return rows;
}

// Banned names are trimmed, but row names are compared as they stand. The sort puts more points
// first, then fewer rounds, then the name. Two players on 100 points over 4 and 5 rounds rank the
// 4-round player first.
std::vector<LeaderRow> Ranked(std::vector<LeaderRow> rows, const WorkingList& banned) {
    std::set<std::string, std::less<>> out;
    for (const std::string& name : banned.items())
        out.insert(Trim(name));
    std::erase_if(rows, [&](const LeaderRow& row) { return out.contains(row.name); });
    std::sort(rows.begin(), rows.end(), [](const LeaderRow& a, const LeaderRow& b) {
        if (a.points != b.points)
            return a.points > b.points;
        if (a.rounds != b.rounds)
            return a.rounds < b.rounds;
        return a.name < b.name;
    });
    return rows;
}

std::vector<LeaderRow> Leaderboard(ResultsStore& store, LeaderScope scope,
                                   const WorkingList& banned) {
    // Tonight is built here from the store's rounds, while Season and AllTime take the store's own
    // rows. All three are filtered and ranked alike.
    switch (scope) {
        case LeaderScope::Tonight:
            return Ranked(LeadersOf(store.tonight()), banned);
        case LeaderScope::Season:
            return Ranked(store.seasonLeaders(std::nullopt), banned);
        case LeaderScope::AllTime:
            break;
    }
    return Ranked(store.allTimeLeaders(), banned);
}

std::vector<LeaderRow> Leaderboard(ResultsStore& store, LeaderScope scope,
                                   const WorkingList& banned, const std::string& language) {
    // Every scope is built from that language's rounds. A season board is empty when the store has
    // no current season.
    std::vector<RoundRecord> rounds;
    switch (scope) {
        case LeaderScope::Tonight:
            rounds = store.tonight();
            std::erase_if(rounds,
                          [&](const RoundRecord& round) { return round.language != language; });
            break;
        case LeaderScope::Season:
            if (const std::optional<Season> season = store.currentSeason())
                rounds = store.roundsInLanguage(language, season->id);
            break;
        case LeaderScope::AllTime:
            rounds = store.roundsInLanguage(language, std::nullopt);
            break;
    }
    return Ranked(LeadersOf(rounds), banned);
}

}  // namespace lexitile
