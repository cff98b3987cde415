// The results file under stress, through the real store in a process of its own: killed at
// random moments while a game keeps its rounds, and a disk that fills up during a round's
// write. The file must always pass SQLite's integrity check, keep every round that committed,
// and hold each round whole.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "GameDriver.h"
#include "core/results/UtcText.h"
#include "engines/results/SqliteResultsStore.h"
#include "support/SampleRound.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using lexitile::JudgedWord;
using lexitile::PlayerRound;
using lexitile::RoundRecord;
using lexitile::SqliteResultsStore;
using lexitile::test::GameDriver;
using lexitile::test::TempFolder;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kCannotMount = 77;

// A round big enough that a kill often lands inside its transaction.
RoundRecord roundOf(int number, int players, int words) {
    RoundRecord round = lexitile::test::SampleRound(number);
    for (int p = 0; p < players; ++p) {
        PlayerRound player;
        player.name = "Player" + std::to_string(p);
        player.rawText = std::string(200, 'r');
        for (int w = 0; w < words; ++w)
            player.words.push_back(JudgedWord{"word" + std::to_string(w), "accepted", 4});
        player.points = 4 * words;
        round.players.push_back(std::move(player));
    }
    return round;
}

// A kept round, by the start of the run that kept it and its number in that run.
using RoundKey = std::pair<std::string, long long>;

struct Stored {
    long long players = 0;
    long long words = 0;
};

struct Check {
    std::string integrity;
    std::set<long long> numbers;
    std::map<RoundKey, Stored> rounds;
    // The players' rounds the season's totals count, less those kept: 0 when every round
    // went into the totals in the same transaction as its rows.
    long long totalsOff = 0;
};

Check check(const fs::path& file) {
    Check out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW)
        out.integrity = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db,
                       "SELECT u.started_utc, r.number, COUNT(p.id), "
                       "COALESCE(SUM(json_array_length(p.words)), 0) FROM rounds r "
                       "JOIN runs u ON u.id = r.run_id "
                       "LEFT JOIN round_players p ON p.round_id = r.id GROUP BY r.id",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const long long number = sqlite3_column_int64(s, 1);
        out.numbers.insert(number);
        out.rounds[{reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), number}] = {
            sqlite3_column_int64(s, 2), sqlite3_column_int64(s, 3)};
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db,
                       "SELECT (SELECT COALESCE(SUM(rounds), 0) FROM player_totals) - "
                       "(SELECT COUNT(*) FROM round_players)",
                       -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW)
        out.totalsOff = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// The crowd of the killed game: every player sends the same eight words of STARTLING (real
// ones, a misspelled one, one that breaks the tile rules) at a second of the round of their
// own, so that a whole round holds kCrowd players of eight words each.
constexpr int kCrowd = 600;
constexpr int kWordsEach = 8;
const char* const kAnswer = "start tart rant slant trail giant gnilt zebra";

// A game in the folder the runs before it left, its clock a night after theirs, keeping its
// rounds one after another; each round's number goes out once the round has been kept.
[[noreturn]] void playUntilKilled(const fs::path& folder, double startUtc, int out) {
    GameDriver game(folder);
    game.fakes.clock.utc = startUtc;
    game.keepResults();
    for (std::uint64_t kept = 1;; ++kept) {
        // Each word played leaves the list, so the first one left is a new one.
        game.choose(game.card.WordList.at(0));
        game.playRound([&](int second) {
            for (int p = second - 1; p < kCrowd; p += 50)
                game.world.esp("Player" + std::to_string(1000 + p), kAnswer);
        });
        if (game.card.RoundInProgress != -1 || game.card.roundsKept != kept)
            std::_Exit(3);
        const int number = game.card.RoundNumber;
        if (::write(out, &number, sizeof number) != sizeof number)
            std::_Exit(4);
    }
}

// The next round number the game reports, or nothing once the deadline passes.
std::optional<int> nextReport(int in, Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd ready{in, POLLIN, 0};
    int number = 0;
    if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) != 1 ||
        ::read(in, &number, sizeof number) != sizeof number)
        return std::nullopt;
    return number;
}

// The game, killed and reaped however the test leaves it.
struct Game {
    pid_t pid = -1;
    ~Game() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

// A round's end is mostly the answers judged (the real checker) and the round kept: about a
// sixth of it is the writing, at its very end, and the number is reported at once after. Each
// game is timed over two rounds, then killed in the last fifth of its third or a little after.
TEST(ResultsWrite, AGameKilledAtRandomMomentsLeavesEveryCommittedRoundWhole) {
    GameDriver::speller();  // loaded once here, so that every game forked finds it loaded
    TempFolder work;
    const fs::path file = work / SqliteResultsStore::kFileName;
    constexpr int kKills = 16;
    constexpr double kFirstNight = 1714593600;
    std::mt19937 random(20240501);
    std::set<RoundKey> reported;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const double night = kFirstNight + kill * 86400.0;
        const std::string run = lexitile::UtcText(night);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        Game game{::fork()};
        ASSERT_GE(game.pid, 0);
        if (game.pid == 0) {
            ::close(pipeFds[0]);
            try {
                playUntilKilled(work.path(), night, pipeFds[1]);
            } catch (...) {
                std::_Exit(5);
            }
        }
        ::close(pipeFds[1]);
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(60);
        Clock::time_point times[2];
        for (Clock::time_point& at : times) {
            const std::optional<int> number = nextReport(pipeFds[0], giveUp);
            ASSERT_TRUE(number.has_value()) << "the game stopped keeping rounds";
            reported.insert({run, *number});
            at = Clock::now();
        }
        const auto period = times[1] - times[0];
        const double share = std::uniform_real_distribution<double>(0.8, 1.02)(random);
        const Clock::time_point killAt =
            times[1] + std::chrono::duration_cast<Clock::duration>(period * share);
        while (const std::optional<int> number = nextReport(pipeFds[0], killAt))
            reported.insert({run, *number});
        ::kill(game.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(game.pid, &status, 0), game.pid);
        game.pid = -1;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself: " << status;
        int late = 0;  // reported in the moment before the kill
        while (::read(pipeFds[0], &late, sizeof late) == sizeof late)
            reported.insert({run, late});
        ::close(pipeFds[0]);

        const Check after = check(file);
        ASSERT_EQ(after.integrity, "ok");
        for (const RoundKey& round : reported)
            ASSERT_TRUE(after.rounds.contains(round))
                << "round " << round.second << " of the run at " << round.first << " was lost";
        for (const auto& [round, stored] : after.rounds) {
            EXPECT_EQ(stored.players, kCrowd) << "round " << round.second << " of " << round.first;
            EXPECT_EQ(stored.words, kCrowd * kWordsEach)
                << "round " << round.second << " of " << round.first;
        }
        EXPECT_EQ(after.totalsOff, 0);
    }
}

// Writes until the filesystem has no room left.
void fill(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    if (fd >= 0)
        ::close(fd);
}

// In a mount namespace of its own, on a small tmpfs: a few rounds kept, the disk filled, a
// big round refused, the disk freed, the next round kept. The exit code says how far it got.
int fullDisk(const fs::path& disk) {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("lexitile-test", disk.c_str(), "tmpfs", 0, "size=2m,mode=0755") != 0)
        return kCannotMount;
    const fs::path file = disk / SqliteResultsStore::kFileName;
    SqliteResultsStore store(file, 1714593600);
    for (int n = 1; n <= 3; ++n)
        if (store.keepRound(roundOf(n, 5, 5)))
            return 10 + n;
    fill(disk / "filler");
    const auto failure = store.keepRound(roundOf(4, 2000, 30));
    if (!failure)
        return 20;
    const Check full = check(file);
    if (full.integrity != "ok")
        return 21;
    if (full.numbers != std::set<long long>{1, 2, 3})
        return 22;
    fs::remove(disk / "filler");
    if (store.keepRound(roundOf(5, 5, 5)))
        return 23;
    const Check after = check(file);
    if (after.integrity != "ok" || after.numbers != std::set<long long>{1, 2, 3, 5})
        return 24;
    return 0;
}

TEST(ResultsWrite, AFullDiskRefusesTheRoundAndLosesNothingStored) {
    TempFolder root;
    fs::create_directories(root / "disk");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int code = 4;
        try {
            code = fullDisk(root / "disk");
        } catch (...) {
        }
        std::_Exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount)
        GTEST_SKIP() << "cannot mount a small tmpfs here: the full-disk case is not tested";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1x: a first round failed; 20: the round fitted; 21/24: the file is damaged; 22: a "
           "stored round was lost; 23: the next round after freeing room failed";
}

}  // namespace
