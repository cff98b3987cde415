#pragma once

// A player's judged words as the SQLite files (the results file, the community's outbox) keep
// them: a JSON array of [word, verdict, points], the same JSON as SQLite's own json_array
// writes (quotes and backslashes escaped, control characters as \u00XX, every other byte as
// it is), so every byte of a word comes back as it went in (json_each reads them). Written
// here rather than by json_array itself: a statement a word would take most of the time a
// round of 2,000 players may take to keep. The fuzz target stored_json holds the two alike.

#include <string>
#include <vector>

#include "core/results/JudgedWord.h"

namespace lexitile {

std::string SqliteWordsJson(const std::vector<JudgedWord>& words);

}  // namespace lexitile
