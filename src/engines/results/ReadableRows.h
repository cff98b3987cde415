#pragma once

// Copying what can still be read of a table in a damaged SQLite file: row by row in the order
// of their row ids, going on past a damaged page by looking up the ids after it one at a time,
// so that one bad page costs only the rows it held.

#include <sqlite3.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace lexitile {

// Copies the named columns of every readable row of `table` from `from` into the same table
// of `to`, which must have them. Table and column names are the program's own, never read
// from either file. Says what SQLite reported on `log`; returns the number of rows copied.
std::int64_t CopyReadableRows(sqlite3* from, sqlite3* to, const std::string& table,
                              const std::vector<std::string>& columns, std::ostream& log);

}  // namespace lexitile
