// A player's words as the SQLite files keep them: see SqliteWordsJson.h.
#include "engines/results/SqliteWordsJson.h"

namespace lexitile {

SqliteWordsJson::SqliteWordsJson(sqlite3* db) : word_(db, "SELECT json_array(?1, ?2, ?3)") {}

std::string SqliteWordsJson::of(const std::vector<JudgedWord>& words) {
    std::string out = "[";
    for (const JudgedWord& word : words) {
        word_.bind(1, word.word).bind(2, word.verdict).bind(3, std::int64_t{word.points});
        const bool written = word_.step() == SQLITE_ROW;
        if (written) {
            if (out.size() > 1)
                out += ',';
            out += word_.text(0);
        }
        word_.reset();
        if (!written)
            return {};
    }
    return out + ']';
}

}  // namespace lexitile
