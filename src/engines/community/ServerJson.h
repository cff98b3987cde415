#pragma once

// The JSON sent to the community's server (a round's players and their words, the season's
// totals), made by one library: broken UTF-8 and NUL, which the server's text cannot hold,
// become U+FFFD, so a player's odd bytes never stop a round from reaching the server. (The
// SQLite files keep every byte: SqliteWordsJson.)

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "core/results/JudgedWord.h"

namespace lexitile {

// A text fit for the server (NUL replaced; broken UTF-8 is replaced when written).
std::string ServerText(std::string_view text);
// One line of JSON for the value.
std::string ServerJson(const nlohmann::json& value);
// A player's words as the server keeps them: an array of [word, verdict, points].
nlohmann::json ServerWords(const std::vector<JudgedWord>& words);

}  // namespace lexitile
