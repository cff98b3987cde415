#pragma once

// The card's results port, with the community's server beside the local file: each round is
// kept in the local results file first, as always; when a server is set it is marked there, in
// the round's own transaction, to be handed on, then added to the outbox (the mark dropped
// once it is) and the pushing thread woken, so the card never waits for the server. A mark
// left by a crash between the two is handed on when the server is set at the next start.
// Everything else is the local file's. A season started here goes to the server too, through
// the outbox in its place among the rounds, and is every host's season from then on; so does
// a round corrected here.

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/results/ResultsStore.h"
#include "engines/community/CommunityOutbox.h"
#include "engines/community/CommunityPusher.h"
#include "engines/community/CommunitySettings.h"
#include "engines/results/SqliteResultsStore.h"

namespace lexitile {

class CommunityResults : public ResultsStore {
public:
    CommunityResults(SqliteResultsStore& local, std::filesystem::path outboxFile);
    ~CommunityResults() override;

    // Sets the server (or none, when `settings` is not set): rounds from now on go to it, and
    // the rounds already waiting too (those the local file still marks among them). `listener`
    // hears the pushing thread, on that thread.
    void configure(const CommunitySettings& settings, CommunityPusher::Listener listener);
    const CommunitySettings& settings() const { return settings_; }
    // Rounds waiting, and why the last try failed; nothing when no server is set.
    CommunityPushStatus pushStatus() const;
    // Try again now, when a server is set.
    void retryNow();
    // True once every round is on the server, within `limit` (false with no server set).
    bool waitUntilSent(std::chrono::milliseconds limit);

    bool available() const override { return local_.available(); }
    std::optional<std::string> keepRound(const RoundRecord& round) override;
    std::vector<RoundRecord> tonight() override { return local_.tonight(); }
    std::vector<LeaderRow> seasonLeaders(std::optional<std::int64_t> season) override {
        return local_.seasonLeaders(season);
    }
    std::vector<LeaderRow> allTimeLeaders() override { return local_.allTimeLeaders(); }
    // Languages are filtered in this card's own rounds.
    std::vector<RoundRecord> roundsInLanguage(const std::string& language,
                                              std::optional<std::int64_t> season) override {
        return local_.roundsInLanguage(language, season);
    }
    std::optional<Season> currentSeason() override { return local_.currentSeason(); }
    std::optional<Season> findSeason(const std::string& name) override {
        return local_.findSeason(name);
    }
    std::vector<Season> seasons() override { return local_.seasons(); }
    std::optional<std::string> startSeason(const std::string& name,
                                           const std::string& startedUtc) override;
    // Rounds are chosen in the local file and corrected there first; a correction then waits
    // for the server like a round, in its place among them.
    std::vector<RoundRecord> latestRounds(std::size_t most) override {
        return local_.latestRounds(most);
    }
    std::optional<RoundRecord> findRound(std::int64_t id) override { return local_.findRound(id); }
    std::optional<std::string> correctRound(const RoundRecord& round) override;
    std::optional<CommunityPage> communityPage() override;
    std::vector<std::string> takeProblems() override;

private:
    // Moves every write the local file marks into the outbox, in order, and wakes the pushing
    // thread; a write the outbox refuses stays marked, and the host hears `notQueued` and why.
    void handOn(const char* notQueued);

    SqliteResultsStore& local_;
    std::filesystem::path outboxFile_;
    CommunityOutbox outbox_;
    CommunitySettings settings_;
    CommunityPusher::Listener listener_;
    std::unique_ptr<CommunityPusher> pusher_;
    std::vector<std::string> problems_;
};

}  // namespace lexitile
