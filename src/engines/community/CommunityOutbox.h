#pragma once

// The rounds waiting for the community server, in a file of their own beside the results file
// (lexitile-community.sqlite): a round is added here when it has been kept in the results file,
// with the id it keeps for good (a UUID), and leaves only once the server has it. The card's
// thread adds, the pushing thread reads and removes, each through its own connection.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/results/RoundRecord.h"

namespace lexitile {

struct WaitingRound {
    std::int64_t seq = 0;  // the order rounds were added in
    std::string id;        // the round's UUID
    RoundRecord round;
};

// A new random (version 4) UUID, in its usual text form.
std::string NewRoundId();

class CommunityOutbox {
public:
    static constexpr const char* kFileName = "lexitile-community.sqlite";

    explicit CommunityOutbox(std::filesystem::path file);
    ~CommunityOutbox();
    CommunityOutbox(const CommunityOutbox&) = delete;
    CommunityOutbox& operator=(const CommunityOutbox&) = delete;

    // Opens (or makes) the file; says why not.
    std::optional<std::string> open();

    // Adds a round under a new id (or the one given), whole or not at all.
    std::optional<std::string> add(const RoundRecord& round, const std::string& id = {});
    // The round waiting longest, if any.
    std::optional<WaitingRound> oldest();
    std::optional<std::string> remove(std::int64_t seq);
    std::int64_t count();

private:
    std::optional<std::string> exec(const char* sql);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

}  // namespace lexitile
