/*
 * Keeps rounds and seasons in plain public vectors that tests can fill or read directly, and every
 * query reads those same vectors. Setting failWith makes keepRound, startSeason and correctRound
 * return that message without storing anything. Setting unavailable makes available() false.
 * takeProblems hands out whatever a test put in problems.
 */
#pragma once

// A results store kept in memory for core tests that need to see what the core hands it,
// or to have it fail.

#include <optional>
#include <string>
#include <vector>

#include "core/results/Leaderboard.h"
#include "core/results/ResultsStore.h"

namespace lexitile::test {

class StoredRounds : public ResultsStore {
public:
    bool available() const override { return !unavailable; }
    std::optional<std::string> keepRound(const RoundRecord& round) override {
        if (failWith)
            return failWith;
        rounds.push_back(round);
        // The id is the round's 1-based place in the list after the push: the third kept round
        // gets id 3.
        rounds.back().id = static_cast<std::int64_t>(rounds.size());
        return std::nullopt;
    }
    std::vector<RoundRecord> tonight() override { return rounds; }
    // Season and all-time leaders both come from every kept round, so the season id makes no
    // difference to the rows.
    std::vector<LeaderRow> seasonLeaders(std::optional<std::int64_t>) override {
        return LeadersOf(rounds);
    }
    std::vector<LeaderRow> allTimeLeaders() override { return LeadersOf(rounds); }
    std::vector<RoundRecord> roundsInLanguage(const std::string& language,
                                              std::optional<std::int64_t>) override {
        std::vector<RoundRecord> out;
        for (const RoundRecord& round : rounds)
            if (round.scored && round.language == language)
                out.push_back(round);
        return out;
    }
    std::optional<Season> currentSeason() override {
        if (seasonList.empty())
            return std::nullopt;
        return seasonList.back();
    }
    std::optional<Season> findSeason(const std::string& name) override {
        for (const Season& season : seasonList)
            if (season.name == name)
                return season;
        return std::nullopt;
    }
    std::vector<Season> seasons() override { return seasonList; }
    std::optional<std::string> startSeason(const std::string& name,
                                           const std::string& startedUtc) override {
        if (failWith)
            return failWith;
        seasonList.push_back({static_cast<std::int64_t>(seasonList.size() + 1), name, startedUtc});
        return std::nullopt;
    }
    std::vector<RoundRecord> latestRounds(std::size_t most) override {
        std::vector<RoundRecord> out;
        // Returns the newest rounds first, at most most of them, each copy with its players
        // cleared; the full round stays reachable through findRound.
        for (auto it = rounds.rbegin(); it != rounds.rend() && out.size() < most; ++it) {
            out.push_back(*it);
            out.back().players.clear();
        }
        return out;
    }
    std::optional<RoundRecord> findRound(std::int64_t id) override {
        for (const RoundRecord& round : rounds)
            if (round.id == id)
                return round;
        return std::nullopt;
    }
    std::optional<std::string> correctRound(const RoundRecord& round) override {
        if (failWith)
            return failWith;
        for (RoundRecord& kept : rounds)
            if (kept.id == round.id && kept.startedUtc == round.startedUtc) {
                kept = round;
                return std::nullopt;
            }
        return std::string(kRoundNotInFile);
    }
    std::vector<std::string> takeProblems() override {
        std::vector<std::string> out;
        // Swapping leaves problems empty, so a second call returns only problems added after the
        // first.
        out.swap(problems);
        return out;
    }

    std::vector<RoundRecord> rounds;
    std::vector<Season> seasonList;
    std::vector<std::string> problems;
    std::optional<std::string> failWith;
    bool unavailable = false;
};

}  // namespace lexitile::test
