// The season's leaderboard over 10,000 kept rounds of 200 players (goal: at most 200 ms),
// and what a round costs the results file on disk.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "core/results/Leaderboard.h"
#include "engines/results/SqliteResultsStore.h"
#include "support/SampleRound.h"

namespace fs = std::filesystem;
using namespace lexitile;

namespace {

// 10,000 rounds of 200 players with 5 words each: 10 million word rows in all.
constexpr int kRounds = 10000;
constexpr int kPlayers = 200;
constexpr int kWordsPerPlayer = 5;
const char* const kWords[] = {"tart", "start", "rant", "tint", "stilt", "startling", "glint"};

// The round number shifts both the names and the words. Player p is named Player(1000 + (p * 7 +
// number) mod 400), so 400 names recur across rounds; for example, round 1 player 0 is Player1001.
RoundRecord roundOf(int number) {
    RoundRecord round = test::SampleRound(number);
    for (int p = 0; p < kPlayers; ++p) {
        PlayerRound player;
        player.name = "Player" + std::to_string(1000 + (p * 7 + number) % 400);
        player.rawText = player.name + ": tart start rant tint stilt";
        for (int w = 0; w < kWordsPerPlayer; ++w) {
            // Cycles through the seven words, offset by player, word and round, so neighbouring
            // players send different words.
            const std::string word = kWords[(p + w + number) % std::size(kWords)];
            // A nine-letter word scores 20 and any other scores its length: "startling" gives 20
            // and "start" gives 5.
            const int points = word.size() == 9 ? 20 : static_cast<int>(word.size());
            player.words.push_back({word, "accepted", points});
            player.points += points;
        }
        round.players.push_back(std::move(player));
    }
    return round;
}

// Takes the median of 7 wall-clock runs: nth_element puts the fourth smallest time at index 3.
double millisecondsOf(auto&& f) {
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() * 1e3);
    }
    std::nth_element(times.begin(), times.begin() + 3, times.end());
    return times[3];
}

}  // namespace

int main() {
    // The process id in the folder's name keeps concurrent runs from sharing a file.
    const fs::path folder =
        fs::temp_directory_path() / ("lexitile-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / SqliteResultsStore::kFileName;
    {
        SqliteResultsStore store(file, 1714593600);
        const auto t0 = std::chrono::steady_clock::now();
        for (int n = 1; n <= kRounds; ++n) {
            // keepRound returning true is taken as failure, and the run stops with status 1.
            if (store.keepRound(roundOf(n))) {
                std::printf("keeping round %d failed\n", n);
                return 1;
            }
        }
        const double filling =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("Kept %d rounds of %d players x %d words in %.1f s (%.2f ms a round)\n",
                    kRounds, kPlayers, kWordsPerPlayer, filling, filling * 1e3 / kRounds);
    }
    SqliteResultsStore store(file, 1714593600);
    // A banned list with no names, so every player is eligible.
    const WorkingList banned(Order::Sorted);
    std::size_t rows = 0;
    const double season =
        millisecondsOf([&] { rows = Leaderboard(store, LeaderScope::Season, banned).size(); });
    const double allTime =
        millisecondsOf([&] { rows = Leaderboard(store, LeaderScope::AllTime, banned).size(); });
    // The file's size, plus the write-ahead log's size when that file exists.
    std::uintmax_t bytes = fs::file_size(file);
    for (const char* side : {"-wal"})
        if (fs::exists(file.string() + side))
            bytes += fs::file_size(file.string() + side);
    std::printf(
        "Season leaderboard over %d rounds (%zu players): %.2f ms (goal: at most 200 ms); "
        "all time %.2f ms\n",
        kRounds, rows, season, allTime);
    bench::Goal(season <= 200, "the season's leaderboard within 200 ms");
    std::printf("Results file: %.1f MB, %.1f KB a round of %d players\n", bytes / 1e6,
                static_cast<double>(bytes) / 1024.0 / kRounds, kPlayers);
    fs::remove_all(folder);
    return bench::GoalsMet();
}
