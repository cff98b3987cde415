// The JSON sent to the community's server: see ServerJson.h.
#include "engines/community/ServerJson.h"

namespace lexitile {

// Each NUL byte becomes the three UTF-8 bytes of U+FFFD, since PostgreSQL text cannot hold NUL;
// every other byte passes through unchanged.
std::string ServerText(std::string_view text) {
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

// Compact output, with non-ASCII characters left unescaped; invalid UTF-8 is replaced with U+FFFD
// instead of throwing.
std::string ServerJson(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Each word becomes a three-element array: [word, verdict, points].
nlohmann::json ServerWords(const std::vector<JudgedWord>& words) {
    nlohmann::json out = nlohmann::json::array();
    for (const JudgedWord& word : words)
        out.push_back(
            nlohmann::json::array({ServerText(word.word), ServerText(word.verdict), word.points}));
    return out;
}

}  // namespace lexitile
