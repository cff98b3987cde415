// A prepared SQLite statement: see SqliteStatement.h.
#include "engines/results/SqliteStatement.h"

namespace lexitile {

// sqlite3_exec runs every statement in the text in turn and stops at the first that fails. Its own
// message is preferred, with the connection's last error as the fallback. sqlite3_free accepts
// null, so the message is freed on every failing path.
std::optional<std::string> SqliteExec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return std::nullopt;
    std::string error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return error;
}

// Only the first statement in the text is compiled; any tail is ignored. On failure statement_
// ends up null, so ok() reports false.
SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // The text must outlive the step that uses it, as every caller's does: no copy is made.
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    return *this;
}

// A statement that failed to prepare never reaches SQLite; its step reports SQLITE_MISUSE instead.
int SqliteStatement::step() {
    return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE;
}

// clear_bindings sets every parameter to NULL, so no value bound for one use carries over into the
// next.
void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

// column_bytes is read after column_text, as SQLite requires, and fixes the length, so embedded
// NULs survive. A NULL column gives an empty string.
std::string SqliteStatement::text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
}

}  // namespace lexitile
