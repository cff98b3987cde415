#pragma once

// The results kept in an SQLite file beside the word lists: every round whole, in one
// transaction, with write-ahead logging (the log copied back into the file on a thread of its
// own, so no round waits for it), and a schema that migrates from its first version.
// A file that cannot be opened or fails its check is moved aside (with the date in its name),
// never overwritten or deleted; every round that can still be read from it is carried into a
// new file. What SQLite itself said goes to the log; the host is told in plain words.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/results/ResultsStore.h"
#include "engines/results/WalCheckpointer.h"

namespace lexitile {

// A write to be handed on to another store (the community's queue), marked in the results
// file in the same transaction as the write itself, so a crash can never keep the one without
// the other: the mark stays until the other store has taken it.
struct HandOn {
    enum class Kind { Round, Correction, Season };
    std::int64_t seq = 0;  // the order the writes were made in
    Kind kind = Kind::Round;
    std::string id;            // the id the write keeps wherever it goes
    std::int64_t roundId = 0;  // a round's or a correction's round, in this file
    std::string seasonName;    // a season's
    std::string startedUtc;    // a season's
};

class SqliteResultsStore : public ResultsStore {
public:
    static constexpr const char* kFileName = "lexitile.sqlite";
    static constexpr int kSchemaVersion = 5;

    // Opens the file there is (or finds that none can be made in its folder); SQLite's own
    // messages go to `log`.
    SqliteResultsStore(std::filesystem::path file, double nowUtc, std::ostream& log = std::cerr);
    ~SqliteResultsStore() override;
    SqliteResultsStore(const SqliteResultsStore&) = delete;
    SqliteResultsStore& operator=(const SqliteResultsStore&) = delete;

    // True once a file is open: at once for a file there was, with the first round kept
    // for a new one.
    bool isOpen() const { return db_ != nullptr; }
    // Where a damaged file went, when one was moved aside.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

    bool available() const override { return !unusable_; }
    std::optional<std::string> keepRound(const RoundRecord& round) override;
    std::vector<RoundRecord> tonight() override;
    std::vector<LeaderRow> seasonLeaders(std::optional<std::int64_t> season) override;
    std::vector<LeaderRow> allTimeLeaders() override;
    std::vector<RoundRecord> roundsInLanguage(const std::string& language,
                                              std::optional<std::int64_t> season) override;
    std::optional<Season> currentSeason() override;
    std::optional<Season> findSeason(const std::string& name) override;
    std::vector<Season> seasons() override;
    std::optional<std::string> startSeason(const std::string& name,
                                           const std::string& startedUtc) override;
    std::vector<std::string> takeProblems() override;
    std::vector<RoundRecord> latestRounds(std::size_t most) override;
    std::optional<RoundRecord> findRound(std::int64_t id) override;
    std::optional<std::string> correctRound(const RoundRecord& round) override;

    // The same writes, each marked to be handed on under `handOnId` in its own transaction.
    std::optional<std::string> keepRound(const RoundRecord& round, const std::string& handOnId);
    std::optional<std::string> correctRound(const RoundRecord& round, const std::string& handOnId);
    std::optional<std::string> startSeason(const std::string& name, const std::string& startedUtc,
                                           const std::string& handOnId);
    // The writes not yet handed on, oldest first; and one taken by the other store.
    std::vector<HandOn> handOns();
    std::optional<std::string> handedOver(std::int64_t seq);

private:
    enum class Opened { Ok, Damaged, Unusable };
    // `why` says in plain words what was wrong when the file cannot be used.
    Opened openExisting(std::string& why);
    bool openNew();
    // Opens a new file when there is none yet; false when none can be used.
    bool ensureOpen();
    bool migrate();
    // The season totals counted again from the scored rounds kept, inside a transaction.
    bool recountTotals();
    bool moveAside(const std::string& why);
    // Copies every round that can still be read from the damaged file into a new one;
    // returns how many were, and tells how many it held when it can.
    std::int64_t carryOver(const std::filesystem::path& damaged, std::optional<std::int64_t>& held);
    void removeFile(const std::filesystem::path& file);
    void logSqlite(const std::string& what);
    void close();
    std::optional<std::string> exec(const char* sql);
    std::string lastError() const;
    std::optional<std::string> writeRound(const RoundRecord& round, std::int64_t& roundId);
    std::optional<std::string> insertSeason(const std::string& name, const std::string& startedUtc);
    // Inside the write's transaction; nothing when there is no id.
    std::optional<std::string> markHandOn(HandOn::Kind kind, const std::string& id,
                                          std::int64_t roundId, const std::string& seasonName = {},
                                          const std::string& startedUtc = {});
    std::optional<std::string> rewriteRound(const RoundRecord& round);

    std::filesystem::path file_;
    std::string openedUtc_;
    std::ostream& log_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<WalCheckpointer> checkpointer_;  // while db_ is open
    bool unusable_ = false;   // a file there must be left as it is, or none can be made
    std::int64_t runId_ = 0;  // 0 until this run keeps its first round
    std::optional<std::filesystem::path> movedAside_;
    std::vector<std::string> problems_;
};

}  // namespace lexitile
