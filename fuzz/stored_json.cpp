// The JSON strings, from any bytes: a player's words as the SQLite files keep them read back
// byte for byte (to a NUL); what the community server and the live page get is always valid JSON
// that reads back as the text, with broken UTF-8 (and NUL, for the server) replaced.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Check.h"
#include "core/text/JsonText.h"
#include "core/text/Utf8.h"
#include "engines/community/ServerJson.h"
#include "engines/results/SqliteWordsJson.h"

using namespace lexitile;

namespace {

// Valid UTF-8 with no NUL: the texts that must come back as they went in.
bool Clean(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0 || c == 0)
            return false;
        i += length;
    }
    return true;
}

sqlite3* Memory() {
    static sqlite3* db = [] {
        sqlite3* made = nullptr;
        sqlite3_open(":memory:", &made);
        return made;
    }();
    return db;
}

// SQLite's reading of the first word of a stored words array: [word, verdict, points].
std::string ReadBySqlite(const std::string& json, const char* path) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(Memory(), "SELECT json_valid(?1), json_extract(?1, ?2)", -1, &statement,
                       nullptr);
    sqlite3_bind_text(statement, 1, json.data(), static_cast<int>(json.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, path, -1, SQLITE_STATIC);
    FUZZ_CHECK(sqlite3_step(statement) == SQLITE_ROW);
    FUZZ_CHECK(sqlite3_column_int(statement, 0) == 1);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    std::string out =
        text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)))
             : std::string();
    sqlite3_finalize(statement);
    return out;
}

// SQLite's own json_array of a word, as the files' words are meant to be written.
std::string SqliteArray(std::string_view word) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(Memory(), "SELECT json_array(?1, 'accepted', 3)", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, word.data(), static_cast<int>(word.size()), SQLITE_STATIC);
    FUZZ_CHECK(sqlite3_step(statement) == SQLITE_ROW);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    std::string out(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    sqlite3_finalize(statement);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool clean = Clean(text);

    const std::string stored = ServerJson(ServerText(text));
    const auto parsed = nlohmann::json::parse(stored, nullptr, false);
    FUZZ_CHECK(!parsed.is_discarded() && parsed.is_string());
    FUZZ_CHECK(Clean(parsed.get<std::string>()));
    if (clean)
        FUZZ_CHECK(parsed.get<std::string>() == text);

    const std::vector<JudgedWord> one = {{std::string(text), "accepted", 3}};
    const std::string words = SqliteWordsJson(one);
    // The same JSON as SQLite's own json_array writes.
    FUZZ_CHECK(ReadBySqlite(words, "$[0][0]") ==
               ReadBySqlite("[" + SqliteArray(text) + "]", "$[0][0]"));
    // SQLite reads a word back to its first NUL, as it always has.
    FUZZ_CHECK(ReadBySqlite(words, "$[0][0]") == text.substr(0, text.find('\0')));
    FUZZ_CHECK(ReadBySqlite(words, "$[0][2]") == "3");
    const auto serverWords = nlohmann::json::parse(
        ServerJson(ServerWords({{std::string(text), "accepted", 3}})), nullptr, false);
    FUZZ_CHECK(!serverWords.is_discarded() && serverWords[0][0] == parsed);

    // The live page's: valid JSON, and nothing a page could take for markup or a line's end.
    const std::string live = JsonText(text);
    const auto liveParsed = nlohmann::json::parse(live, nullptr, false);
    FUZZ_CHECK(!liveParsed.is_discarded() && liveParsed.is_string());
    FUZZ_CHECK(live.find_first_of("<>&") == std::string::npos);
    FUZZ_CHECK(live.find("\xE2\x80\xA8") == std::string::npos);
    FUZZ_CHECK(live.find("\xE2\x80\xA9") == std::string::npos);
    if (clean)
        FUZZ_CHECK(liveParsed.get<std::string>() == text);
    return 0;
}
