#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/rules/HouseVerdicts.h"
#include "core/rules/Tiles.h"

namespace lexitile {

// Computer players for the practice world. They follow a round only through what the host
// says (the banner, the time allowed, the three letter rows, "Time is up") and, during the
// countdown, send the host ESPs: words from the tiles, and now and then a word that breaks a
// rule or is misspelled, so that every report of the round has something to show.
class PracticePlayers {
public:
    static constexpr int kMaxPlayers = 8;
    static constexpr int kDefaultPlayers = 3;
    static constexpr const char* kWordListPath = "/usr/share/dict/words";

    enum class Style { OneMessage, WordByWord };
    struct Player {
        std::string name;
        Style style;
    };
    struct Send {
        double at;
        std::string name;
        std::string text;
    };

    // count is clamped to 0..kMaxPlayers; words are those LoadWordList gives, spelled with
    // the tiles (which must outlive the players).
    PracticePlayers(int count, std::vector<std::string> words, std::uint32_t seed,
                    const TileAlphabet& tiles = PlainTiles());

    // The small-letter words of 3 to 9 tiles in a word list file, one word a line (proper
    // nouns, possessives and words with letters that are no tiles are left out; with fold,
    // every entry is folded onto the tiles first, in small letters; a latin1 file is read as
    // ISO-8859-1). Nothing when the file cannot be read or holds no such word.
    static std::optional<std::vector<std::string>> LoadWordList(
        const std::filesystem::path& path, const TileAlphabet& tiles = PlainTiles(),
        bool fold = false, bool latin1 = false);

    // The host's house lists, followed from the next round on (nothing: none). The lists
    // must outlive the players, or be replaced first.
    void followHouse(const HouseVerdicts* house) { house_ = house; }

    // A transcript line (UTF-8); only the host's own lines ("<host>: text") are read.
    void onLine(const std::string& line, const std::string& hostName, double now);
    // What the host said, without the "<host>: " in front.
    void onHostLine(const std::string& text, double now);

    // The ESPs due by now, as (player, text), in the order they were planned.
    std::vector<std::pair<std::string, std::string>> tick(double now);

    const std::vector<Player>& players() const { return players_; }
    // Whether the players are following a round's countdown.
    bool inRound() const { return inRound_; }
    // The countdown as the players read it: its start and its end on the caller's clock.
    double roundStart() const { return start_; }
    double roundEnd() const { return end_; }

private:
    void startRound(double now);
    void endRound();
    bool passesRules(const std::string& word) const;
    std::string badWord(int kind);
    std::string misspelling();
    double uniform(double low, double high);
    bool chance(double p);

    std::vector<std::string> words_;
    const HouseVerdicts* house_ = nullptr;
    std::unordered_set<std::string> known_;
    std::vector<Player> players_;
    std::mt19937 random_;

    // Reading the announcements.
    bool bannerSeen_ = false;
    int announcedMinutes_ = 0;
    std::vector<std::string> rows_;  // one tile a string, small

    // The round being played.
    bool inRound_ = false;
    double start_ = 0;
    double end_ = 0;
    std::vector<std::string> tiles_;
    const TileAlphabet* alphabet_;
    TileSupply supply_;
    std::vector<std::string> candidates_;
    std::vector<std::string> lackMiddle_;
    std::vector<std::string> overSupply_;
    std::vector<Send> pending_;
};

}  // namespace lexitile
