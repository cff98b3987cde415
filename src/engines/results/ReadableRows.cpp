// Copying what can still be read of a damaged table: see ReadableRows.h.
#include "engines/results/ReadableRows.h"

#include <limits>
#include <optional>

#include "engines/results/SqliteStatement.h"

namespace lexitile {

namespace {
// How far past the last row read the ids are looked up one by one when the table cannot say
// its highest id (the page that holds it is the damaged one).
constexpr std::int64_t kLookAhead = 100000;

std::string joined(const std::vector<std::string>& columns) {
    std::string out;
    for (const std::string& column : columns)
        out += (out.empty() ? "" : ", ") + column;
    return out;
}

std::optional<std::int64_t> highestId(sqlite3* db, const std::string& table) {
    SqliteStatement query(db, "SELECT max(rowid) FROM " + table);
    if (query.step() != SQLITE_ROW)
        return std::nullopt;
    return query.integer(0);
}
}  // namespace

std::int64_t CopyReadableRows(sqlite3* from, sqlite3* to, const std::string& table,
                              const std::vector<std::string>& columns, std::ostream& log) {
    const std::string names = joined(columns);
    sqlite3_stmt* scan = nullptr;
    sqlite3_stmt* find = nullptr;
    sqlite3_stmt* insert = nullptr;
    std::string values;
    for (std::size_t i = 0; i < columns.size(); ++i)
        values += i == 0 ? "?" : ", ?";
    const std::string scanSql =
        "SELECT rowid, " + names + " FROM " + table + " WHERE rowid >= ?1 ORDER BY rowid";
    const std::string findSql = "SELECT rowid FROM " + table + " WHERE rowid = ?1";
    const std::string insertSql = "INSERT INTO " + table + "(" + names + ") VALUES(" + values + ")";
    std::int64_t copied = 0;
    if (sqlite3_prepare_v2(from, scanSql.c_str(), -1, &scan, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(from, findSql.c_str(), -1, &find, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(to, insertSql.c_str(), -1, &insert, nullptr) != SQLITE_OK) {
        log << table << ": " << sqlite3_errmsg(from) << '\n';
    } else {
        const std::optional<std::int64_t> highest = highestId(from, table);
        // Row ids start at 1. A scan begins at a row found on its own: one that began past
        // the last row read would seek into the damaged page where that row would lie.
        std::int64_t start = 1;
        for (;;) {
            sqlite3_bind_int64(scan, 1, start);
            std::optional<std::int64_t> last;
            int code;
            while ((code = sqlite3_step(scan)) == SQLITE_ROW) {
                last = sqlite3_column_int64(scan, 0);
                for (int c = 0; c < static_cast<int>(columns.size()); ++c)
                    sqlite3_bind_value(insert, c + 1, sqlite3_column_value(scan, c + 1));
                if (sqlite3_step(insert) == SQLITE_DONE)
                    ++copied;
                else
                    log << table << " row " << *last << ": " << sqlite3_errmsg(to) << '\n';
                sqlite3_reset(insert);
            }
            sqlite3_reset(scan);
            if (code == SQLITE_DONE)
                break;
            log << table << " after row " << last.value_or(start - 1) << ": "
                << sqlite3_errmsg(from) << '\n';
            // The next row that can be reached on its own begins the next scan.
            const std::int64_t first = last.value_or(start) + 1;
            const std::int64_t until =
                highest ? *highest
                        : (first > std::numeric_limits<std::int64_t>::max() - kLookAhead
                               ? std::numeric_limits<std::int64_t>::max()
                               : first + kLookAhead);
            std::optional<std::int64_t> found;
            for (std::int64_t id = first; !found && id <= until && id >= first; ++id) {
                sqlite3_bind_int64(find, 1, id);
                if (sqlite3_step(find) == SQLITE_ROW)
                    found = id;
                sqlite3_reset(find);
            }
            if (!found)
                break;
            start = *found;
        }
    }
    sqlite3_finalize(scan);
    sqlite3_finalize(find);
    sqlite3_finalize(insert);
    return copied;
}

}  // namespace lexitile
