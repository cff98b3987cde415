// The stores' JSON: see StoredJson.h.
#include "engines/results/StoredJson.h"

namespace lexitile {

// Each NUL becomes the three UTF-8 bytes of U+FFFD, so the result can outgrow the reserved size.
// Broken UTF-8 is left here for dump to replace.
std::string StoredText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\0')
            out += "\xEF\xBF\xBD";
        else
            out += c;
    }
    return out;
}

std::string StoredJson(const nlohmann::json& value) {
    // An indent of -1 gives one line with no newlines. With ensure_ascii false, non-ASCII stays as
    // UTF-8, and the replace handler swaps invalid UTF-8 for U+FFFD rather than throwing.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json WordsValue(const std::vector<JudgedWord>& words) {
    nlohmann::json out = nlohmann::json::array();
    for (const JudgedWord& word : words)
        out.push_back(
            nlohmann::json::array({StoredText(word.word), StoredText(word.verdict), word.points}));
    return out;
}

std::string WordsJson(const std::vector<JudgedWord>& words) {
    return StoredJson(WordsValue(words));
}

}  // namespace lexitile
