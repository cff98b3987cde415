// The results file under stress, through the real store in a process of its own: killed at
// random moments while rounds are written, and a disk that fills up during a round's write.
// The file must always pass SQLite's integrity check and keep every round that committed.
#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <thread>

#include "engines/results/SqliteResultsStore.h"
#include "support/SampleRound.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using lexitile::JudgedWord;
using lexitile::PlayerRound;
using lexitile::RoundRecord;
using lexitile::SqliteResultsStore;
using lexitile::test::TempFolder;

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

struct Check {
    std::string integrity;
    std::set<long long> numbers;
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
    sqlite3_prepare_v2(db, "SELECT number FROM rounds", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        out.numbers.insert(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

TEST(ResultsWrite, KilledAtRandomMomentsTheFileStaysWholeWithEveryCommittedRound) {
    TempFolder work;
    const fs::path file = work / SqliteResultsStore::kFileName;
    std::mt19937 random(20240501);
    std::set<long long> committed;
    int next = 1;
    for (int kill = 0; kill < 12; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SqliteResultsStore store(file, 1714593600);
            // Each round's number goes out only once its transaction has committed.
            for (int n = next;; ++n) {
                if (store.keepRound(roundOf(n, 50, 20)))
                    std::_Exit(3);
                if (::write(pipeFds[1], &n, sizeof n) != sizeof n)
                    std::_Exit(4);
            }
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 400));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        int n = 0;
        while (::read(pipeFds[0], &n, sizeof n) == sizeof n) {
            committed.insert(n);
            next = n + 1;
        }
        ::close(pipeFds[0]);
        // A round may have committed without its number getting out: it counts from here on.
        const Check after = check(file);
        ASSERT_EQ(after.integrity, "ok") << "after kill " << kill;
        for (const long long round : committed)
            ASSERT_TRUE(after.numbers.contains(round)) << "round " << round << " was lost";
        if (!after.numbers.empty())
            next = static_cast<int>(*after.numbers.rbegin()) + 1;
        committed = after.numbers;
    }
    EXPECT_GT(committed.size(), 12u) << "the writer should have kept rounds between the kills";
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
