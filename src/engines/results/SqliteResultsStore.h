#pragma once

// The results kept in an SQLite file beside the word lists: every round whole, in one
// transaction, with write-ahead logging (the log copied back into the file on a thread of its
// own, so no round waits for it), and a schema that migrates from its first version.
// A file that cannot be opened or fails its check is moved aside (with the date in its name)
// and a new one started; it is never overwritten or deleted.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/results/ResultsStore.h"
#include "engines/results/WalCheckpointer.h"

namespace lexitile {

class SqliteResultsStore : public ResultsStore {
public:
    // The program begins a run with its first round; a page made from the command line
    // looks back at the last run instead.
    enum class Run { New, Last };

    static constexpr const char* kFileName = "lexitile.sqlite";
    static constexpr int kSchemaVersion = 3;

    SqliteResultsStore(std::filesystem::path file, double nowUtc, Run run = Run::New);
    ~SqliteResultsStore() override;
    SqliteResultsStore(const SqliteResultsStore&) = delete;
    SqliteResultsStore& operator=(const SqliteResultsStore&) = delete;

    // True once a file is open: at once for a file there was, with the first round kept
    // for a new one.
    bool isOpen() const { return db_ != nullptr; }
    // Where a damaged file went, when one was moved aside.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

    std::optional<std::string> keepRound(const RoundRecord& round) override;
    std::vector<RoundRecord> tonight() override;
    std::vector<LeaderRow> seasonLeaders(std::optional<std::int64_t> season) override;
    std::vector<LeaderRow> allTimeLeaders() override;
    std::optional<Season> currentSeason() override;
    std::optional<Season> findSeason(const std::string& name) override;
    std::vector<Season> seasons() override;
    std::optional<std::string> startSeason(const std::string& name,
                                           const std::string& startedUtc) override;
    std::vector<std::string> takeProblems() override;

private:
    enum class Opened { Ok, Damaged, Unusable };
    Opened openExisting();
    bool openNew();
    // Opens a new file when there is none yet; false when none can be used.
    bool ensureOpen();
    bool migrate();
    void moveAside();
    void close();
    std::optional<std::string> exec(const char* sql);
    std::string lastError() const;
    std::optional<std::string> writeRound(const RoundRecord& round);

    std::filesystem::path file_;
    std::string openedUtc_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<WalCheckpointer> checkpointer_;  // while db_ is open
    bool unusable_ = false;                          // a file is there that must be left as it is
    std::int64_t runId_ = 0;                         // 0 until this run keeps its first round
    std::optional<std::filesystem::path> movedAside_;
    std::vector<std::string> problems_;
};

}  // namespace lexitile
