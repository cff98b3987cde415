#pragma once

// A player's judged words as the SQLite files (the results file, the community's outbox) keep
// them: a JSON array of [word, verdict, points], written by SQLite's own json_array, so every
// byte of a word comes back as it went in (json_each reads them).

#include <sqlite3.h>

#include <string>
#include <vector>

#include "core/results/JudgedWord.h"
#include "engines/results/SqliteStatement.h"

namespace lexitile {

class SqliteWordsJson {
public:
    explicit SqliteWordsJson(sqlite3* db);

    // Empty when SQLite could not write them (its error is the connection's).
    std::string of(const std::vector<JudgedWord>& words);

private:
    SqliteStatement word_;
};

}  // namespace lexitile
