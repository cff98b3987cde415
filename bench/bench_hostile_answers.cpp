// The end-of-round chain (the last capture, validation, spelling with the real checker,
// scoring, announcing) when strangers send hostile answers among 200 honest players: a
// message of 1 MB, 10,000 ESP lines in one capture, a 300-letter word, names full of colons,
// brackets and regex characters, broken UTF-8 and bytes 0x80-0xFF. Each must stay under one
// second, and all of them at once within half a second, judged by the fastest of the runs
// (the machine at its quietest); the slowest and the processor time are shown beside it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BenchPorts.h"
#include "BenchTiming.h"
#include "core/game/RoundEnd.h"
#include "core/game/StartUp.h"
#include "core/rounds/AnswerCapture.h"
#include "core/rounds/CheckAnswers.h"
#include "core/worldlink/WorldClient.h"
#include "engines/NuspellEngine.h"
#include "support/Dictionaries.h"

namespace fs = std::filesystem;
using namespace lexitile;

namespace {

// The tiles of the round, given to the card's letters one by one; its middle letter is T.
const char* const kWord = "STARTLING";
const char* const kAllAtOnce = "all of them at once";
constexpr double kGoalSeconds = 1.0;
constexpr double kAllAtOnceGoalSeconds = 0.5;

// Adds whole pieces only and never goes past bytes: "tart " fits 209,715 times (1,048,575 bytes)
// and "startling" 116,508 times. A piece longer than bytes gives an empty string.
std::string repeated(const std::string& piece, std::size_t bytes) {
    std::string out;
    while (out.size() + piece.size() <= bytes)
        out += piece;
    return out;
}

constexpr std::size_t kMegabyte = 1 << 20;

// 1 MB of different made-up words, all of the tiles and with the middle letter: every one
// passes the tile rules and goes to the spell checker.
std::string distinctMadeUpWords() {
    // The fixed seed gives the same words on every run. Each word is a shuffled prefix of 4 to 9
    // tiles, so its letters are tiles. Words without the t, or already seen, are skipped. The loop
    // stops once 1 MB is reached, overshooting by at most one word.
    std::mt19937 gen(3);
    std::set<std::string> seen;
    std::string out;
    std::string tiles = "startling";
    while (out.size() < kMegabyte) {
        std::shuffle(tiles.begin(), tiles.end(), gen);
        std::string word = tiles.substr(0, 4 + gen() % 6);
        if (word.find('t') == std::string::npos || !seen.insert(word).second)
            continue;
        out += word + ' ';
    }
    return out;
}

// The 128 bytes from 0x80 to 0xFF in order, none of which is valid UTF-8 alone.
std::string highBytes() {
    std::string out;
    for (int b = 0x80; b <= 0xFF; ++b)
        out += static_cast<char>(b);
    return out;
}

struct Case {
    const char* name;
    std::vector<std::string> lines;
};

// The honest baseline, seven hostile cases, and last a case holding every line of the others, nine
// in all; each hostile line is added after the honest players' lines.
std::vector<Case> cases() {
    std::vector<Case> c;
    c.push_back({"honest players only", {}});
    c.push_back({"1 MB of one word", {"ESP from Mallory: " + repeated("tart ", kMegabyte)}});
    c.push_back(
        {"1 MB without a blank", {"ESP from Mallory: " + repeated("startling", kMegabyte)}});
    c.push_back(
        {"1 MB of different made-up words", {"ESP from Mallory: " + distinctMadeUpWords()}});
    {
        Case crowd{"10,000 ESP lines", {}};
        for (int i = 0; i < 10000; ++i)
            crowd.lines.push_back("ESP from Crowd" + std::to_string(i) + ": tart tint rant " +
                                  std::to_string(i));
        c.push_back(std::move(crowd));
    }
    c.push_back({"a 300-letter word", {"ESP from Mallory: " + std::string(300, 't') + " tint"}});
    {
        Case names{"names with colons, brackets and regex characters", {}};
        const char* const odd[] = {"[Bob]", "(.*)", "a+b?",    "^$\\d{3}|x",
                                   "*",     ".",    "Eve:Bob", "Trudy::"};
        for (int i = 0; i < 1000; ++i)
            names.lines.push_back(std::string("ESP from ") + odd[i % 8] + std::to_string(i) +
                                  ": tart: tint");
        c.push_back(std::move(names));
    }
    {
        Case bytes{"broken UTF-8 and bytes 0x80-0xFF", {}};
        for (int i = 0; i < 1000; ++i)
            bytes.lines.push_back("ESP from " + highBytes() + std::to_string(i) +
                                  ": \xC3\x28tart\xED\xA0\x80" + highBytes() + "tint\xFF\xFE");
        c.push_back(std::move(bytes));
    }
    Case all{kAllAtOnce, {}};
    for (const Case& one : c)
        all.lines.insert(all.lines.end(), one.lines.begin(), one.lines.end());
    c.push_back(std::move(all));
    return c;
}

// 200 honest players, thirty words each in three messages.
std::vector<std::string> honestLines() {
    // 46 entries, the last three of which are not words, so some honest answers are rejected too.
    // A comma follows words 0, 3, 6 and 9 of each message, and a blank follows the rest.
    const char* const found[] = {
        "art",      "ant",   "tan",    "tar",   "rat",   "sat",    "sit",   "tin",
        "tint",     "lint",  "list",   "lit",   "slit",  "silt",   "salt",  "slat",
        "last",     "tail",  "trail",  "trial", "train", "strain", "stain", "satin",
        "saint",    "giant", "grant",  "grit",  "gilt",  "glint",  "sting", "string",
        "stag",     "tang",  "rating", "start", "tart",  "rant",   "stint", "startling",
        "starling", "slant", "stair",  "zzt",   "tq",    "qqq"};
    std::mt19937 gen(1);
    std::vector<std::string> lines;
    for (int p = 0; p < 200; ++p) {
        for (int m = 0; m < 3; ++m) {
            std::string text;
            for (int w = 0; w < 10; ++w)
                text += std::string(found[gen() % std::size(found)]) + (w % 3 ? " " : ", ");
            lines.push_back("ESP from Player" + std::to_string(p) + ": " + text);
        }
    }
    return lines;
}

class Round {
public:
    // The transcript is the host's banner, then the 600 honest messages, then the hostile lines,
    // each ending in CR LF.
    explicit Round(const std::vector<std::string>& hostile) : folder_(bench::MakeFolder()) {
        card.workingDir = folder_;
        card.settingsDir = folder_.string() + "/";
        StartUp(card, ports);
        // The shared American dictionary is loaded here, outside the timed part of every
        // iteration.
        engine_.load();  // once per run, as in the program
        card.ThisWord = kWord;
        for (std::size_t i = 0; i < card.letter.size(); ++i)
            card.letter[i].caption = std::string(1, kWord[i]);
        card.Host = "Host";
        // The marker matches the banner, the first line of the transcript, so capture takes every
        // line after it.
        card.RoundMarker = card.Banner;
        std::string& t = world_.transcript;
        t = "Host: " + card.Banner + "\r\n";
        for (const std::string& line : honestLines())
            t += line + "\r\n";
        for (const std::string& line : hostile)
            t += line + "\r\n";
    }
    ~Round() { fs::remove_all(folder_); }

    // Emptying the lists makes each iteration a round scored from scratch. Because ESPList is
    // emptied too, every message in the transcript is new to the capture.
    void start() {
        for (WorkingList* list :
             {&card.GoodAnswers, &card.GoodWords, &card.Allwords, &card.AvyList, &card.RoundScore,
              &card.RejectWords, &card.MisSpells, &card.BadSpells, &card.ESPList}) {
            list->clear();
        }
        card.RoundInProgress = 1;
        ++card.RoundNumber;
    }

    // What the countdown runs once time is up, after its pause.
    void end() {
        GrabAnswers(card, ports);
        CheckAnswers(card, ports);
    }

    Card card;

private:
    fs::path folder_;
    // engine_, world_ and base_ are declared before ports, so they exist when ports takes
    // references to them.
    NuspellEngine& engine_ = test::AmericanDictionary();
    bench::TranscriptWorld world_;
    bench::BenchPorts base_;

public:
    Ports ports{base_.dialogs, base_.clock, base_.random, base_.pump, &world_, &engine_};
};

std::vector<std::string> g_summary;
std::vector<std::string> g_missed;

// round.start() runs with timing paused and before the clocks are read, so only the capture and
// the check are measured. ThreadCpuSeconds leaves out the program's helper threads.
void BM_HostileRoundEnd(benchmark::State& state, const Case& c) {
    Round round(c.lines);
    double slowest = 0;
    bench::Cost fastest;
    for (auto _ : state) {
        state.PauseTiming();
        round.start();
        state.ResumeTiming();
        const double c0 = bench::ThreadCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        round.end();
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        slowest = std::max(slowest, wall);
        fastest.wall = std::min(fastest.wall, wall);
        fastest.cpu = std::min(fastest.cpu, bench::ThreadCpuSeconds() - c0);
    }
    state.counters["players"] = round.card.AvyList.count();
    state.counters["slowest_s"] = slowest;
    const bool allAtOnce = std::string_view(c.name) == kAllAtOnce;
    // The joined case has the tighter goal of half a second; every other case has one second.
    const double goal = allAtOnce ? kAllAtOnceGoalSeconds : kGoalSeconds;
    char line[320];
    std::snprintf(line, sizeof line,
                  "End of round with %s: fastest %.0f ms (goal: under %.0f ms), slowest %.0f ms, "
                  "processor time %.0f ms",
                  c.name, fastest.wall * 1e3, goal * 1e3, slowest * 1e3, fastest.cpu * 1e3);
    g_summary.emplace_back(line);
    // The goal is judged by the fastest wall time alone, and a time equal to the goal counts as
    // missed.
    if (fastest.wall >= goal)
        g_missed.push_back(std::string("the end of a round with ") + c.name + " under " +
                           std::to_string(static_cast<int>(goal * 1e3)) + " ms");
}

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<Case> all = cases();
    for (const Case& c : all) {
        // Three iterations per case, so fastest and slowest are each taken over three runs of the
        // round's end.
        benchmark::RegisterBenchmark(c.name, BM_HostileRoundEnd, c)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    // An unrecognised argument stops the run with 1 before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& line : g_summary)
        std::printf("%s\n", line.c_str());
    // The missed goals are reported after the summary, and through Goal, so that GoalsMet returns
    // 1 when any of them was missed.
    for (const std::string& goal : g_missed)
        bench::Goal(false, goal.c_str());
    return bench::GoalsMet();
}
