// A whole recorded evening, compared byte for byte with what the program said and wrote when
// it was recorded: every line the card spoke in the world, every box and status text it
// showed, every file it left in its working folder, and the results file's rows. Any change
// to the game's texts, the order of its announcements or its files shows here as the first
// line that differs.
//
// The evening is fixed: a word list, candidate words and extras of its own, a clock that
// moves only when the driver moves it, the grid's letters left in order, the spot prizes
// drawn by a fixed generator, the real American checker and the real SQLite results file.
//
// The expected record lives in tests/reliability/golden/evening/. To record it again, run
// this test with LEXITILE_GOLDEN_REGENERATE=1: it rewrites the files and is skipped. A new
// record changes what the game says or keeps, so each one must be justified in the commit
// that brings it (a wanted change of a text, never "the test failed").
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "core/players/BanList.h"
#include "core/players/Roster.h"
#include "core/players/SpotPrize.h"
#include "core/possible/ExtrasSettings.h"
#include "core/possible/PossibleWords.h"
#include "core/possible/WhatWasPossible.h"
#include "core/results/SeasonCommands.h"
#include "core/rounds/OutputQueue.h"
#include "core/rounds/RoundStart.h"
#include "core/rounds/Scoring.h"
#include "core/rounds/TimeLimit.h"
#include "core/shell/ShutDown.h"
#include "core/wordlists/WholeListCheck.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using lexitile::test::GameDriver;
using lexitile::test::TempFolder;

namespace {

const char* const kRegenerate = "LEXITILE_GOLDEN_REGENERATE";

// The evening's own word list: the six rounds' words, two entries the whole-list check
// rejects, and one the game never plays.
const char* const kWordList =
    "breakfast\r\nchocolate\r\ndangerous\r\neducation\r\nstartling\r\nwonderful\r\n"
    "startlinq\r\nchoclatey\r\nnot-a-word\r\n";

// What the players are told of the program.
const char* const kExtras =
    "homepage=https://example.org/lexitile\r\ncomplaints=host@example.org\r\n";

// Candidate words for "What was possible": the checker confirms them, so the misspelled
// ones drop out.
const char* const kCandidates =
    "ages\nanger\ndanger\ndangerous\ngarden\ngear\nnosed\nranged\nread\nrouse\nsauer\nsnored\n"
    "sugared\nundergo\nuseda\naction\nauction\ncaution\ncation\ncoat\niota\neducation\n";

// What the card did, as text: a heading per step, then what was said and boxed in the order
// it happened, and the status text when it changed. A said line is the bytes the world got
// (Windows-1252); the rest is the card's own text (UTF-8).
class Record {
public:
    // What start-up did comes first.
    explicit Record(GameDriver& game) : game_(game), text_("## start-up\n") {
        game_.fakes.dialogs.beforeBox = [this] { takeWhatHappened(); };
    }
    ~Record() { game_.fakes.dialogs.beforeBox = nullptr; }

    void step(const std::string& heading) {
        flush();
        text_ += "## " + heading + "\n";
    }
    // The two score boards as the card shows them.
    void boards() {
        flush();
        for (const std::string& entry : game_.card.RoundScore.items())
            text_ += "RoundScore: " + entry + "\n";
        for (const std::string& entry : game_.card.TotalScore.items())
            text_ += "TotalScore: " + entry + "\n";
    }
    std::string text() {
        flush();
        return text_;
    }

private:
    // Each box asked so far came before every line said since the last box.
    void takeWhatHappened() {
        for (const auto& box : game_.fakes.dialogs.boxes)
            text_ += "box " + box.kind + ": " + box.title + " | " + box.text + "\n";
        game_.fakes.dialogs.boxes.clear();
        for (const std::string& line : game_.world.hostSaid())
            text_ += "said: " + line + "\n";
    }
    void flush() {
        takeWhatHappened();
        if (game_.card.statusText != status_) {
            status_ = game_.card.statusText;
            text_ += "status: " + status_ + "\n";
        }
    }

    GameDriver& game_;
    std::string text_;
    std::string status_;
};

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A text value of the results file, its control bytes shown so every row stays one line.
std::string quoted(const unsigned char* text, int bytes) {
    std::string out = "'";
    for (int i = 0; i < bytes; ++i) {
        const unsigned char c = text[i];
        if (c < 0x20 || c == '\\' || c == '\'') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "'";
}

std::string valueText(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_NULL:
            return "NULL";
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT: {
            char number[32];
            std::snprintf(number, sizeof number, "%.17g", sqlite3_column_double(row, column));
            return number;
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(row, column));
            std::string out = "x'";
            for (int i = 0; i < sqlite3_column_bytes(row, column); ++i) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
                out += hex;
            }
            return out + "'";
        }
        default:
            return quoted(sqlite3_column_text(row, column), sqlite3_column_bytes(row, column));
    }
}

// Runs a query and gives each row as "value|value|...".
std::vector<std::string> rowsOf(sqlite3* db, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            row += (c ? "|" : "") + valueText(statement, c);
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

// The results file as text: its version, its schema, then every table's rows in the order
// they were written. The file's own bytes differ from run to run; its contents must not.
std::string resultsDump(const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        sqlite3_close(db);
        return {};
    }
    std::string out;
    for (const std::string& row : rowsOf(db, "PRAGMA user_version"))
        out += "user_version " + row + "\n";
    for (const std::string& row :
         rowsOf(db, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name"))
        out += "schema " + row + "\n";
    for (const std::string& table :
         rowsOf(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::string name = table.substr(1, table.size() - 2);
        out += "table " + name + "\n";
        // A table without row ids is in the order of its key, all of its columns here.
        const bool rowIds = rowsOf(db, "SELECT 1 FROM sqlite_master WHERE name = '" + name +
                                           "' AND sql LIKE '%WITHOUT ROWID%'")
                                .empty();
        std::string order = "rowid";
        if (!rowIds) {
            order.clear();
            const auto columns = rowsOf(db, "SELECT cid FROM pragma_table_info('" + name + "')");
            for (std::size_t c = 0; c < columns.size(); ++c)
                order += (c ? ", " : "") + std::to_string(c + 1);
        }
        for (const std::string& row :
             rowsOf(db, "SELECT * FROM \"" + name + "\" ORDER BY " + order))
            out += "  " + row + "\n";
    }
    sqlite3_close(db);
    return out;
}

// Every byte that is not printable ASCII as \xNN, so a difference can be read.
std::string shown(const std::string& line) {
    std::string out;
    for (const unsigned char c : line) {
        if (c < 0x20 || c >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Where two records part: the first line that differs, with both versions.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::size_t start = 0;
    for (int line = 1;; ++line) {
        const std::size_t endExpected = expected.find('\n', start);
        const std::size_t endActual = actual.find('\n', start);
        const std::string a = expected.substr(start, endExpected - start);
        const std::string b = actual.substr(start, endActual - start);
        if (a != b || endExpected != endActual) {
            return "line " + std::to_string(line) + "\n  expected: " + shown(a) +
                   (endExpected == std::string::npos ? " [end]" : "") +
                   "\n  actual:   " + shown(b) + (endActual == std::string::npos ? " [end]" : "");
        }
        if (endExpected == std::string::npos)
            return "no line differs";
        start = endExpected + 1;
    }
}

// The evening: six rounds, and the host's commands between them.
std::map<std::string, std::string> playEvening() {
    TempFolder inputs;
    inputs.write("candidates.txt", kCandidates);
    TempFolder folder;
    folder.write("nineletterwordlist.txt", kWordList);
    folder.write("lexitile-extras.ini", kExtras);

    lexitile::PossibleWords possible({{inputs / "candidates.txt"}, folder / "learnedwords.txt"});
    possible.start();
    possible.waitReady();

    std::map<std::string, std::string> out;
    {
        GameDriver game(folder.path());
        Record record(game);
        auto& card = game.card;
        auto& ports = game.fakes.ports;
        auto& dialogs = game.fakes.dialogs;
        auto& world = game.world;
        ports.possible = &possible;
        record.step("results opened");
        game.keepResults();

        // Between rounds: a ban from the roster, or lifting one, as the host clicks it.
        const auto select = [](lexitile::WorkingList& list, const std::string& name) {
            for (int i = 0; i < list.count(); ++i)
                if (list.at(i) == name)
                    list.setSelectedIndex(i);
        };
        const auto ban = [&](const std::string& name) {
            select(card.MasterAvyList, name);
            dialogs.answers.push_back(true);
            lexitile::MasterAvyListClick(card, ports);
        };
        const auto unban = [&](const std::string& name) {
            select(card.Banned, name);
            dialogs.answers.push_back(true);
            lexitile::BannedClick(card, ports);
        };
        const auto reports = [&] {
            record.step("Show totals");
            lexitile::ShowTotalScoreClick(card, ports);
            record.step("Rejected words");
            lexitile::ShowrejClick(card, ports);
            record.step("Accepted words");
            lexitile::ShowgoodClick(card, ports);
            record.step("Show all players");
            lexitile::ShowplayersClick(card, ports);
            record.step("Show banned");
            lexitile::ShowbannedClick(card, ports);
            record.step("What was possible");
            lexitile::WhatWasPossibleClick(card, ports);
            record.step("Spot prize");
            lexitile::SpotprizeClick(card, ports);
            record.step("Season leaders");
            lexitile::SeasonLeadersClick(card, ports);
        };
        const auto round = [&](const std::string& word,
                               const std::function<void(int second)>& act) {
            record.step("choose " + word);
            game.choose(word);
            record.step("round " + word);
            game.playRound(act);
            record.boards();
        };

        record.step("Spell check the list");
        dialogs.answers.push_back(true);
        lexitile::SpCkListClick(card, ports);
        record.step("Rules");
        lexitile::ShowrulesClick(card, ports);
        record.step("Time limit");
        lexitile::MinsAllowedClick(card, ports);

        world.line("Ann: hello all");
        world.esp("Ann", "too early, before the banner");
        round("startling", [&](int second) {
            if (second == 5)
                world.esp("Ann", "start, tart tint");
            if (second == 8)
                world.line("Bob: is it on?");
            if (second == 12)
                world.esp("Bob", "rant startling");
            if (second == 15)
                world.esp("Cy", "tart tart TART");
            if (second == 21)
                world.esp("Dee", "sratl gintar stint");
            // Too short, too long, no middle letter, too many t's, two s's.
            if (second == 25)
                world.esp("Eve", "at startlings ring tatt stilts");
            // Accents fold; a dash and a digit only part words.
            if (second == 33)
                world.esp("Zo\xEB", "st\xE4rt t-a-r-t gr8 stalling");
            if (second == 40)
                world.esp("Gus", "xyz 42 ?? !!");
            if (second == 47)
                world.esp("Ann", "tart glint");
        });
        reports();
        record.step("ban Eve");
        ban("Eve");

        round("education", [&](int second) {
            if (second == 4)
                world.esp("Ann", "action caution");
            if (second == 9)
                world.esp("Bob", "education coat");
            if (second == 10)
                world.esp("Gus", "iota date");
            if (second == 14)
                world.esp("Eve", "auction");
            if (second == 18)
                world.esp("Cy", "count duct acdoe");
            if (second == 26)
                world.esp("Zo\xEB", "ACTION a\xE7tion cation");
            if (second == 29)
                world.esp("Dee", "data iota");
            if (second == 30) {
                record.step("ban Gus during the round");
                ban("Gus");
                record.step("round education, after the ban");
            }
        });
        reports();

        round("breakfast", [&](int second) {
            if (second == 7)
                world.esp("Eve", "break fast");
            if (second == 20)
                world.line("Ann: where is everyone");
        });
        record.step("Show totals");
        lexitile::ShowTotalScoreClick(card, ports);

        record.step("un-ban Eve");
        unban("Eve");
        record.step("New season");
        dialogs.typed.push_back("Spring");
        lexitile::NewSeasonClick(card, ports);
        record.step("Two minutes");
        card.TimeLimitText = "2";
        lexitile::TimeLimitChange(card);

        world.esp("Bob", "between rounds");
        round("chocolate", [&](int second) {
            if (second == 6)
                world.esp("Eve", "chocolate coat");
            if (second == 11)
                world.esp("Ann", "cool loch echo cheetah");
            if (second == 50)
                world.esp("Bob", "colt cloth");
            if (second == 70)
                world.esp("Hal", "latch");
            if (second == 95)
                world.esp("Hal", "cachet");
            if (second == 115)
                world.esp("Cy", "hotel");
        });
        reports();

        record.step("Say what was possible");
        lexitile::SaypossibleClick(card);
        record.step("One minute");
        card.TimeLimitText = "1";
        lexitile::TimeLimitChange(card);
        round("dangerous", [&](int second) {
            if (second == 3)
                world.esp("Ann", "danger garden ranged");
            if (second == 8)
                world.esp("Bob", "sound dangerous");
            if (second == 13)
                world.esp("Cy", "snored sugared dergas");
            if (second == 17) {
                world.esp("Ivy",
                          "ages anger danger garden gear nosed ranged read rouse snored sugared "
                          "undergo sedan sane sage rage near nude dune under round ground "
                          "sounder wonder dear dare gored adores roused soured arouse grade "
                          "graded orange onager groans organs dragons gardens dangers ganders "
                          "unread sunder nurse runes snared sander rouge rogue rogues genus "
                          "dunes nudes drones snore");
            }
            if (second == 31)
                world.esp("Eve", "dangerous dangerous");
        });
        reports();
        record.step("Second spot prize");
        lexitile::SpotprizeClick(card, ports);

        // The last round is closed on: stopped in the open, kept unscored.
        round("wonderful", [&](int second) {
            if (second == 5)
                world.esp("Ann", "wonder fondle");
            if (second == 9)
                world.esp("Bob", "under flower");
            if (second == 20) {
                record.step("close during the round");
                const auto failures = lexitile::ShutDown(card, ports);
                for (const std::string& failure : failures)
                    ADD_FAILURE() << failure;
            }
        });
        record.step("closed");
        out["transcript.txt"] = record.text();
        game.fakes.ports.results = nullptr;
        game.results.reset();
    }
    out["results.txt"] = resultsDump(folder / "lexitile.sqlite");
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("lexitile.sqlite", 0) == 0)
            continue;
        out["files/" + name] = readBytes(entry.path());
    }
    return out;
}

std::map<std::string, std::string> recorded(const fs::path& dir) {
    std::map<std::string, std::string> files;
    if (!fs::exists(dir))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), dir).generic_string()] = readBytes(entry.path());
    }
    return files;
}

TEST(GoldenEvening, SaysAndWritesWhatWasRecorded) {
    const fs::path dir = fs::path(LEXITILE_GOLDEN_DIR) / "evening";
    const std::map<std::string, std::string> actual = playEvening();
    if (const char* regenerate = std::getenv(kRegenerate); regenerate && *regenerate) {
        fs::remove_all(dir);
        for (const auto& [name, bytes] : actual)
            writeBytes(dir / name, bytes);
        GTEST_SKIP() << "recorded again in " << dir << ": say why in the commit";
    }
    const std::map<std::string, std::string> expected = recorded(dir);
    ASSERT_FALSE(expected.empty()) << "no record in " << dir;
    for (const auto& [name, bytes] : expected) {
        const auto it = actual.find(name);
        if (it == actual.end()) {
            ADD_FAILURE() << name << " was recorded but not made";
            continue;
        }
        EXPECT_TRUE(it->second == bytes)
            << name << " differs at " << firstDifference(bytes, it->second);
    }
    for (const auto& [name, bytes] : actual) {
        EXPECT_TRUE(expected.contains(name)) << name << " is made but was not recorded";
    }
}

}  // namespace
