// One SQLite write transaction: see SqliteTransaction.h.
#include "engines/results/SqliteTransaction.h"

#include "engines/results/SqliteStatement.h"

namespace lexitile {

SqliteTransaction::SqliteTransaction(sqlite3* db) : db_(db) {
    failure_ = SqliteExec(db_, "BEGIN IMMEDIATE");
    open_ = !failure_;
}

SqliteTransaction::~SqliteTransaction() {
    if (open_)
        SqliteExec(db_, "ROLLBACK");
}

std::optional<std::string> SqliteTransaction::commit() {
    if (!open_)
        return failure_ ? failure_ : std::string("no transaction is open");
    std::optional<std::string> failed = SqliteExec(db_, "COMMIT");
    // A COMMIT that failed may leave the transaction open (SQLITE_BUSY); it is rolled back.
    open_ = failed && !sqlite3_get_autocommit(db_);
    return failed;
}

}  // namespace lexitile
