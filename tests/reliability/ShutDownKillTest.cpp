// The real program killed (SIGKILL) at random moments while it closes and saves: each of its
// files is afterwards whole as before or whole as new, never partial, never missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "ProgramRun.h"
#include "WriteWatch.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using lexitile::test::ProgramRun;
using lexitile::test::TempFolder;
using lexitile::test::WriteWatch;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kKills = 200;
// The program spends most of its shut-down in a two-second pause: runs overlap to keep the
// test short, and the pause costs no processor time.
constexpr int kWorkers = 8;
constexpr double kStartSeconds = 60;
constexpr double kEndSeconds = 30;

const char* const kWordList = "nineletterwordlist.txt";
const char* const kBanList = "ltbanned.txt";
const char* const kSettings = "corvanelexitile.ini";

struct Host {
    fs::path work;
    fs::path config;
    fs::path log;
};

Host makeHost(const fs::path& root) {
    Host host{root / "work", root / "config", root / "lexitile.log"};
    fs::create_directories(host.work);
    fs::create_directories(host.config);
    return host;
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::optional<std::string> read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The host's files as another program left them: unsorted, blanks around entries, bare line
// feeds. Whatever the program saves is therefore different from them. The word list is long
// so that saving it takes a while.
struct Before {
    std::string wordList;
    std::string banList = "Zed, Amy\n\"Bo, Jr\"\n";
    std::string settings = "[Corvane Lexitile]\n1440\n2880\n7\nFalse\n";

    Before() {
        std::mt19937 gen(7);
        std::uniform_int_distribution<int> letter('a', 'z');
        for (int i = 0; i < 30000; ++i) {
            std::string word(9, ' ');
            for (char& c : word)
                c = static_cast<char>(letter(gen));
            wordList += (i % 1000 == 0 ? "  " + word + " " : word) + "\n";
        }
    }

    void writeTo(const Host& host) const {
        write(host.work / kWordList, wordList);
        write(host.work / kBanList, banList);
        write(host.config / kSettings, settings);
        // There already, as after a first evening: the card writes it at start-up otherwise,
        // which would read as the shut-down's first write.
        write(host.work / "neversay.txt", "");
    }
};

struct Files {
    std::optional<std::string> wordList;
    std::optional<std::string> banList;
    std::optional<std::string> settings;
    std::vector<std::string> others;  // anything else left in the two folders
};

Files filesOf(const Host& host) {
    Files f{
        read(host.work / kWordList), read(host.work / kBanList), read(host.config / kSettings), {}};
    for (const fs::path& folder : {host.work, host.config}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // The never-say list is the host's, never written at shut-down.
            if (name != kWordList && name != kBanList && name != kSettings &&
                name != "neversay.txt")
                f.others.push_back(name);
        }
    }
    return f;
}

// The temporary file the program writes beside one of its files before renaming it over.
bool isTemporaryOf(const std::string& name) {
    for (const std::string file : {kWordList, kBanList, kSettings}) {
        if (name.starts_with("." + file + ".") && name.ends_with(".tmp"))
            return true;
    }
    return false;
}

double since(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// When, after SIGTERM, an uninterrupted shut-down begins writing files, when a file last
// appears (a temporary one created, or one renamed into place), and when the program ends.
struct Window {
    double firstWrite = 0;
    double lastWrite = 0;
    double end = 0;
    int writes = 0;  // files that appeared, counting temporary ones
};

class ShutDownKill : public testing::Test {
protected:
    // One whole run, closed by SIGTERM: the files the program saves, and when it saved them.
    Files saveUninterrupted(const Host& host, Window& window) {
        before.writeTo(host);
        WriteWatch watch({host.work, host.config});
        EXPECT_TRUE(watch.ok());
        ProgramRun run(host.work, host.config, host.log);
        EXPECT_TRUE(run.waitUntilReady(kStartSeconds)) << ProgramRun::program();
        const auto term = Clock::now();
        run.signal(SIGTERM);
        bool wrote = false;
        while (!run.waitForEnd(0)) {
            while (const auto e = watch.next(0.001)) {
                if (!wrote)
                    window.firstWrite = since(term, e->when);
                wrote = true;
                ++window.writes;
                window.lastWrite = since(term, e->when);
            }
            if (since(term, Clock::now()) > kEndSeconds)
                break;
        }
        window.end = since(term, Clock::now());
        EXPECT_TRUE(run.waitForEnd(0));
        EXPECT_TRUE(WIFEXITED(run.status()) && WEXITSTATUS(run.status()) == 0)
            << read(host.log).value_or("");
        return filesOf(host);
    }

    Before before;
};

struct Outcome {
    Files files;
    std::string plan;
};

TEST_F(ShutDownKill, EveryFileIsWholeAsBeforeOrWholeAsNewAfterAKillAtAnyMoment) {
    TempFolder reference;
    Window window;
    const Files after = saveUninterrupted(makeHost(reference.path()), window);
    ASSERT_GT(window.firstWrite, 0) << "the program wrote nothing at shut-down";
    ASSERT_TRUE(after.wordList && after.banList && after.settings);
    ASSERT_TRUE(after.others.empty()) << after.others.front();
    // The premise: every file changes, so "old" and "new" can be told apart.
    ASSERT_NE(*after.wordList, before.wordList);
    ASSERT_NE(*after.banList, before.banList);
    ASSERT_NE(*after.settings, before.settings);
    const double writing = window.lastWrite - window.firstWrite;

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::vector<Outcome> outcomes(kKills);
    TempFolder root;
    auto worker = [&](int first) {
        std::mt19937 gen(seed + static_cast<unsigned>(first));
        std::uniform_real_distribution<double> unit(0, 1);
        for (int k = first; k < kKills; k += kWorkers) {
            const Host host = makeHost(root / std::to_string(k));
            before.writeTo(host);
            WriteWatch watch({host.work, host.config});
            ProgramRun run(host.work, host.config, host.log);
            if (!run.waitUntilReady(kStartSeconds)) {
                outcomes[k].plan = "did not start";
                continue;
            }
            run.signal(SIGTERM);
            const auto term = Clock::now();
            double delay = 0;
            std::ostringstream plan;
            switch (k % 4) {
                case 0:  // before the first write, in the pause
                    delay = unit(gen) * window.firstWrite;
                    plan << "before writing, " << delay << " s after SIGTERM";
                    break;
                case 3: {  // after the last file appeared, up to the end
                    // Timed from this run's own last write: runs side by side save slower
                    // than the lone reference run did.
                    for (int seen = 0; seen < window.writes && watch.next(kEndSeconds);)
                        ++seen;
                    delay = since(term, Clock::now()) +
                            unit(gen) * (window.end - window.lastWrite + 0.05);
                    plan << "after writing, " << delay << " s after SIGTERM";
                    break;
                }
                default:  // while writing: timed from the first file the program creates
                    watch.next(kEndSeconds);
                    delay = since(term, Clock::now()) + unit(gen) * writing;
                    plan << "while writing, " << delay << " s after SIGTERM";
            }
            std::this_thread::sleep_until(term + std::chrono::duration<double>(delay));
            run.signal(SIGKILL);
            if (!run.waitForEnd(kEndSeconds))
                plan << ", did not end";
            outcomes[k] = {filesOf(host), plan.str()};
            if (outcomes[k].files.others.empty())
                fs::remove_all(root / std::to_string(k));
        }
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back(worker, w);
    for (auto& t : workers)
        t.join();

    const auto state = [](const std::optional<std::string>& now, const std::string& old,
                          const std::string& saved) -> std::string {
        if (!now)
            return "missing";
        if (*now == old)
            return "old";
        if (*now == saved)
            return "new";
        return "partial (" + std::to_string(now->size()) + " bytes)";
    };
    int allOld = 0;
    int allNew = 0;
    int interrupted = 0;  // a kill that fell inside the save: some files new, or a leftover
    for (int k = 0; k < kKills; ++k) {
        const Outcome& o = outcomes[k];
        SCOPED_TRACE("kill " + std::to_string(k) + ": " + o.plan);
        const std::string list = state(o.files.wordList, before.wordList, *after.wordList);
        const std::string bans = state(o.files.banList, before.banList, *after.banList);
        const std::string settings = state(o.files.settings, before.settings, *after.settings);
        EXPECT_TRUE(list == "old" || list == "new") << kWordList << " is " << list;
        EXPECT_TRUE(bans == "old" || bans == "new") << kBanList << " is " << bans;
        EXPECT_TRUE(settings == "old" || settings == "new") << kSettings << " is " << settings;
        for (const std::string& other : o.files.others) {
            EXPECT_TRUE(isTemporaryOf(other)) << "unexpected file " << other;
        }
        const int fresh = (list == "new") + (bans == "new") + (settings == "new");
        allOld += fresh == 0 && o.files.others.empty();
        allNew += fresh == 3;
        interrupted += (fresh > 0 && fresh < 3) || !o.files.others.empty();
    }
    // The kills fell before, inside and after the save, not all in one place.
    EXPECT_GT(allOld, 0);
    EXPECT_GT(allNew, 0);
    EXPECT_GT(interrupted, 0);
    RecordProperty("all_old", allOld);
    RecordProperty("all_new", allNew);
    RecordProperty("interrupted", interrupted);
    std::printf("kills: %d before any save, %d after all saves, %d inside the save\n", allOld,
                allNew, interrupted);
}

// What a kill inside the save leaves behind (a hidden temporary file beside a file) is not
// read by the program: the next start and close save exactly what an untouched folder saves.
TEST_F(ShutDownKill, ALeftoverTemporaryFileDoesNotChangeTheNextSave) {
    TempFolder clean;
    Window window;
    const Files expected = saveUninterrupted(makeHost(clean.path()), window);

    TempFolder messy;
    const Host host = makeHost(messy.path());
    write(host.work / ("." + std::string(kWordList) + ".12345.tmp"), "half a li");
    write(host.config / ("." + std::string(kSettings) + ".6789.tmp"), "[Corvane");
    const Files saved = saveUninterrupted(host, window);
    EXPECT_EQ(saved.wordList, expected.wordList);
    EXPECT_EQ(saved.banList, expected.banList);
    EXPECT_EQ(saved.settings, expected.settings);
}

}  // namespace
