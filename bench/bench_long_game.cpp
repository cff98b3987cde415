// A long game: 100 rounds of 200 players through the core, with the real spell checker.
// Memory after round 100 should stay within 10% of memory after round 10: nothing a round
// leaves behind may pile up over an evening's game.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BenchPorts.h"
#include "core/game/ChoosingWords.h"
#include "core/game/RoundEnd.h"
#include "core/game/StartUp.h"
#include "core/rounds/Countdown.h"
#include "core/rounds/RoundStart.h"
#include "core/rounds/WordChoice.h"
#include "core/worldlink/WorldClient.h"
#include "engines/NuspellEngine.h"
#include "support/Dictionaries.h"

namespace fs = std::filesystem;
using namespace lexitile;

namespace {

// 100 rounds of 200 players; the chat window keeps at most 1,000 lines.
constexpr int kRounds = 100;
constexpr int kPlayers = 200;
constexpr std::size_t kWindowLines = 1000;

// The clock of a game played faster than real time: a second passes when the driver says.
class GameClock : public Clock {
public:
    double timeOfDay() override { return 43200 + now; }
    double monotonic() override { return now; }
    double utcNow() override { return 1714593600 + now; }
    // Sleeping only advances the counter, and negative durations are ignored.
    void sleepFor(double seconds) override { now += seconds > 0 ? seconds : 0; }
    double now = 1000;
};

class GamePump : public EventPump {
public:
    explicit GamePump(GameClock& clock) : clock_(clock) {}
    // Each pump advances game time by at most a quarter second.
    void runPending(double seconds) override { clock_.sleepFor(seconds < 0.25 ? seconds : 0.25); }
    void repaint() override {}

private:
    GameClock& clock_;
};

// A chat window of strangers: the host's speech echoed, players' ESP lines, a bounded
// transcript.
class Crowd : public WorldClient {
public:
    void InitDDE(const std::string&, ResultCallback result, NoticeCallback,
                 TextCallback text) override {
        result_ = std::move(result);
        text_ = std::move(text);
    }
    void DapiRegister(const std::string&) override {}
    void DapiCommunicate(const std::string&, std::int16_t mode, std::string&,
                         std::string& second) override {
        if (mode == 0)
            add("Host: " + second);
        if (result_)
            result_("0");
    }
    // Joins the kept lines with CRLF and hands them to the text callback, if one is set.
    void DapiGetAllText(const std::string&) override {
        std::string all;
        for (const std::string& l : lines_) {
            all += l;
            all += "\r\n";
        }
        if (text_)
            text_(all);
    }
    void DapiUnregister(const std::string&) override {}
    void KillDDE() override {}
    void add(std::string line) {
        lines_.push_back(std::move(line));
        // Past 1,000 lines the oldest is dropped, so the transcript stays bounded however long the
        // game runs.
        if (lines_.size() > kWindowLines)
            lines_.pop_front();
    }

private:
    std::deque<std::string> lines_;
    ResultCallback result_;
    TextCallback text_;
};

long residentKiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // The second field of statm is resident pages; multiplying by the page size in KiB gives KiB.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

long heapInUseKiB() {
    // uordblks is the number of bytes malloc currently has handed out, so freed memory that the
    // allocator keeps does not count.
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

struct Memory {
    long rssRound10 = 0;
    long rssRound100 = 0;
    long heapRound10 = 0;
    long heapRound100 = 0;
    int rounds = 0;
    int onTheBoard = 0;  // players with a running total
};

// Plays the game; every player sends a few words of the round's tiles (some made up, some
// breaking the rules) in one to three messages, at any second of the minute.
Memory playLongGame() {
    const fs::path folder = bench::MakeFolder();
    test::SteadyDialogs dialogs{false};
    GameClock clock;
    GamePump pump(clock);
    test::HalfRandom random;
    Crowd crowd;
    NuspellEngine& speller = test::AmericanDictionary();
    Ports ports{dialogs, clock, random, pump, &crowd, &speller};
    Memory memory;
    {
        // The card lives in this scope, so it is destroyed before the folder is removed.
        Card card;
        card.workingDir = folder;
        card.settingsDir = folder.string() + "/";
        StartUp(card, ports);
        card.TimeLimitText = "1";
        std::mt19937 gen(5);
        for (int round = 1; round <= kRounds; ++round) {
            // Each round picks a word from the list at random with the seeded generator, so the
            // sequence of rounds repeats from run to run.
            card.WordList.setSelectedIndex(static_cast<int>(gen() % card.WordList.count()));
            WordListClick(card, ports);
            std::string tiles = card.ThisWord;
            // Lowercasing by offset assumes the word's letters are A to Z.
            for (char& c : tiles)
                c = static_cast<char>(c - 'A' + 'a');
            std::vector<std::vector<std::string>> bySecond(61);
            // Each player sends 8 pieces, each of 3 to 7 tiles from a shuffle. Pieces 0, 3 and 6
            // are followed by ", " and the rest by a space, and the whole text goes out at one
            // second from 1 to 58.
            for (int p = 0; p < kPlayers; ++p) {
                std::string text;
                for (int w = 0; w < 8; ++w) {
                    std::string shuffled = tiles;
                    std::shuffle(shuffled.begin(), shuffled.end(), gen);
                    text += shuffled.substr(0, 3 + gen() % 5) + (w % 3 ? " " : ", ");
                }
                bySecond[1 + gen() % 58].push_back("ESP from Player" + std::to_string(p) + ": " +
                                                   text);
            }
            ShowWordClick(card, ports);
            // Ticks once per game second, adding that second's lines first, until the round ends
            // or 399 ticks have passed.
            for (int second = 1; card.RoundInProgress == 1 && second < 400; ++second) {
                clock.now += 1;
                if (second < 61)
                    for (std::string& line : bySecond[static_cast<std::size_t>(second)])
                        crowd.add(std::move(line));
                MyTimerTick(card, ports);
            }
            // Round 10 is the baseline, taken once start-up and the first rounds have settled.
            if (round == 10) {
                memory.rssRound10 = residentKiB();
                memory.heapRound10 = heapInUseKiB();
            }
        }
        memory.rssRound100 = residentKiB();
        memory.heapRound100 = heapInUseKiB();
        memory.rounds = card.RoundNumber;
        memory.onTheBoard = card.TotalScore.count();
    }
    fs::remove_all(folder);
    return memory;
}

// Runs one iteration; the ratios compare round 100 with round 10, and 1.10 is the 10% limit.
void BM_LongGame(benchmark::State& state) {
    Memory m;
    for (auto _ : state)
        m = playLongGame();
    const double rss = static_cast<double>(m.rssRound100) / static_cast<double>(m.rssRound10);
    const double heap = static_cast<double>(m.heapRound100) / static_cast<double>(m.heapRound10);
    state.counters["rounds"] = m.rounds;
    state.counters["players"] = m.onTheBoard;
    state.counters["rss_round10_KiB"] = static_cast<double>(m.rssRound10);
    state.counters["rss_round100_KiB"] = static_cast<double>(m.rssRound100);
    state.counters["heap_round10_KiB"] = static_cast<double>(m.heapRound10);
    state.counters["heap_round100_KiB"] = static_cast<double>(m.heapRound100);
    std::printf(
        "Long game, %d rounds of %d players: resident memory %ld KiB after round 10, %ld KiB "
        "after round 100 (ratio %.3f); heap in use %ld KiB and %ld KiB (ratio %.3f): %s\n",
        kRounds, kPlayers, m.rssRound10, m.rssRound100, rss, m.heapRound10, m.heapRound100, heap,
        rss <= 1.10 && heap <= 1.10 ? "within 10%" : "MORE THAN 10% GROWTH");
}
BENCHMARK(BM_LongGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
