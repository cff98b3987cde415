// One SQLite write transaction: see SqliteTransaction.h.
#include "engines/results/SqliteTransaction.h"

namespace lexitile {

SqliteTransaction::SqliteTransaction(sqlite3* db) : db_(db) {
    failure_ = run("BEGIN IMMEDIATE");
    open_ = !failure_;
}

SqliteTransaction::~SqliteTransaction() {
    if (open_)
        run("ROLLBACK");
}

std::optional<std::string> SqliteTransaction::run(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return std::nullopt;
    std::string error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return error;
}

std::optional<std::string> SqliteTransaction::commit() {
    if (!open_)
        return failure_ ? failure_ : std::string("no transaction is open");
    std::optional<std::string> failed = run("COMMIT");
    // A COMMIT that failed may leave the transaction open (SQLITE_BUSY); it is rolled back.
    open_ = failed && !sqlite3_get_autocommit(db_);
    return failed;
}

}  // namespace lexitile
