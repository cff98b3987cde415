#pragma once

// One write transaction on an open SQLite connection: begun IMMEDIATE (so the write lock is
// taken before anything is read), committed only when asked, and rolled back whenever it is
// left otherwise, so no early return leaves a connection inside a transaction.

#include <sqlite3.h>

#include <optional>
#include <string>

namespace lexitile {

class SqliteTransaction {
public:
    explicit SqliteTransaction(sqlite3* db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    // Why the transaction could not begin; nothing once it has.
    const std::optional<std::string>& failure() const { return failure_; }
    // Commits; says why not (the transaction is then rolled back).
    std::optional<std::string> commit();

private:
    sqlite3* db_;
    std::optional<std::string> failure_;
    bool open_ = false;
};

}  // namespace lexitile
