#pragma once

// The JSON the stores keep and send (a player's judged words, the community's rows), made by
// one library so the results file, the outbox and the server hold a text alike: broken UTF-8
// and NUL (which the server's text cannot hold) become U+FFFD, so a player's odd bytes never
// stop a round from being kept or reaching the server.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "core/results/JudgedWord.h"

namespace lexitile {

// A text fit for a stored JSON value (NUL replaced; broken UTF-8 is replaced when written).
std::string StoredText(std::string_view text);
// One line of JSON for the value.
std::string StoredJson(const nlohmann::json& value);
// A player's words as the stores keep them: an array of [word, verdict, points].
nlohmann::json WordsValue(const std::vector<JudgedWord>& words);
std::string WordsJson(const std::vector<JudgedWord>& words);

}  // namespace lexitile
