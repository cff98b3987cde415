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

// A round waiting, a season begun here (its name, its start as the round's startedUtc), or a
// round corrected here (the round as it now is): all go to the server in the order they
// happened.
struct WaitingRound {
    std::int64_t seq = 0;  // the order rounds were added in
    std::string id;        // the round's (or season's, or correction's) UUID
    RoundRecord round;
    std::optional<std::string> seasonName;
    bool correction = false;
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

    // Adds a round under a new id (or the one given), whole or not at all. Each of these adds
    // nothing when the id given is waiting already, so handing a write on twice queues it once.
    std::optional<std::string> add(const RoundRecord& round, const std::string& id = {});
    // A round kept before, judged again here: the server's copy is corrected in its turn.
    std::optional<std::string> addCorrection(const RoundRecord& round, const std::string& id = {});
    // A season begun here, for every host.
    std::optional<std::string> addSeason(const std::string& name, const std::string& startedUtc,
                                         const std::string& id = {});
    // The round waiting longest, if any.
    std::optional<WaitingRound> oldest();
    std::optional<std::string> remove(std::int64_t seq);
    std::int64_t count();

private:
    std::optional<std::string> exec(const char* sql);
    std::optional<std::string> insert(const RoundRecord& round, const std::string& id,
                                      bool correction);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

}  // namespace lexitile
