#pragma once

// A prepared SQLite statement that finalizes itself. Values are always bound, never written
// into the SQL text.

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexitile {

// Runs SQL without values (schema, pragmas, BEGIN and COMMIT); says why it failed.
std::optional<std::string> SqliteExec(sqlite3* db, const char* sql);

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool ok() const { return statement_ != nullptr; }

    // Parameters count from 1, as SQLite counts them.
    SqliteStatement& bind(int index, std::int64_t value);
    // The text is not copied: it must stay until the next step or reset.
    SqliteStatement& bind(int index, std::string_view text);

    // SQLITE_ROW, SQLITE_DONE, or an error code.
    int step();
    // Ready for the next binding and step.
    void reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace lexitile
