// Start-up and shut-down as the host feels them, and word-list files of a million entries.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "BenchPorts.h"
#include "BenchTiming.h"
#include "core/game/ShutDown.h"
#include "core/game/StartUp.h"

namespace fs = std::filesystem;
using namespace lexitile;

namespace {

// Random words; in order when asked, as shut-down writes them.
void writeWordFile(const fs::path& dir, int entries, bool ordered) {
    // The fixed seed makes every call write the same words, so timings of runs with the same size
    // and order compare like for like.
    std::mt19937 gen(42);
    std::uniform_int_distribution<int> letter('a', 'z');
    // Every word is nine lowercase letters; the vector starts as blanks of that length and the
    // loop overwrites each character.
    std::vector<std::string> words(static_cast<std::size_t>(entries), std::string(9, ' '));
    for (auto& word : words) {
        for (auto& c : word)
            c = static_cast<char>(letter(gen));
    }
    if (ordered)
        std::sort(words.begin(), words.end());
    // The file goes into the folder start-up reads, one word per line with "\r\n" endings.
    std::ofstream out(dir / "nineletterwordlist.txt", std::ios::binary);
    for (const auto& word : words)
        out << word << "\r\n";
}

// The settings folder is given with a trailing slash, and the screen size is set before StartUp,
// which reads these fields.
void startCard(Card& card, const fs::path& dir, bench::BenchPorts& ports) {
    card.workingDir = dir;
    card.settingsDir = (dir / "settings").string() + "/";
    card.screenWidthTwips = 28800;
    card.screenHeightTwips = 16200;
    StartUp(card, ports.ports);
}

// First start in an empty folder: writes and loads the 9000 default words.
void BM_FirstStartAndShutDown(benchmark::State& state) {
    for (auto _ : state) {
        // Pausing keeps folder creation and removal out of the measured time, so only StartUp and
        // ShutDown count.
        state.PauseTiming();
        const fs::path dir = bench::MakeFolder();
        bench::BenchPorts ports;
        Card card;
        state.ResumeTiming();
        startCard(card, dir, ports);
        ShutDown(card, ports.ports);
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStartAndShutDown)->Unit(benchmark::kMillisecond);

// Start-up with the default list already on disk, to an idle card.
void BM_StartUpWithDefaultList(benchmark::State& state) {
    // A first start in its own scope puts the default list on disk; its card and ports are gone
    // before the timed loop, so each iteration starts up from the existing file.
    const fs::path dir = bench::MakeFolder();
    {
        bench::BenchPorts ports;
        Card card;
        startCard(card, dir, ports);
    }
    for (auto _ : state) {
        bench::BenchPorts ports;
        Card card;
        startCard(card, dir, ports);
        // DoNotOptimize keeps the loaded count observed, so the start-up cannot be optimised away.
        benchmark::DoNotOptimize(card.WordList.count());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StartUpWithDefaultList)->Unit(benchmark::kMillisecond);

struct LoadSave {
    double load;
    double save;
};

// Start-up is timed as the load and shut-down as the save; writing the file and removing the
// folder stay outside both figures.
LoadSave loadAndSave(int entries, bool ordered) {
    const fs::path dir = bench::MakeFolder();
    writeWordFile(dir, entries, ordered);
    bench::BenchPorts ports;
    Card card;
    const auto t0 = std::chrono::steady_clock::now();
    startCard(card, dir, ports);
    const auto t1 = std::chrono::steady_clock::now();
    ShutDown(card, ports.ports);
    const auto t2 = std::chrono::steady_clock::now();
    fs::remove_all(dir);
    // Aborting when the loaded count differs from the number written keeps a partly loaded list
    // from being reported as a time.
    if (card.WordList.count() != entries)
        std::abort();
    return {std::chrono::duration<double>(t1 - t0).count(),
            std::chrono::duration<double>(t2 - t1).count()};
}

void BM_LoadAndSaveWordList(benchmark::State& state) {
    for (auto _ : state) {
        // Argument 0 is the number of entries and argument 1 is the ordered flag, nonzero meaning
        // sorted.
        const LoadSave t = loadAndSave(static_cast<int>(state.range(0)), state.range(1) != 0);
        state.SetIterationTime(t.load + t.save);
    }
}
// This runs four cases (100,000 or 1,000,000 entries, each shuffled and sorted), three iterations
// each, with load plus save as the manual time.
BENCHMARK(BM_LoadAndSaveWordList)
    ->ArgNames({"entries", "ordered"})
    ->ArgsProduct({{100'000, 1'000'000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Near-linear means ten times the entries costs about ten times as long.
void printRatio(bool ordered) {
    // Starting from 1e9 lets the first measured run win each minimum.
    LoadSave small{1e9, 1e9};
    LoadSave large{1e9, 1e9};
    for (int i = 0; i < 3; ++i) {
        const LoadSave s = loadAndSave(100'000, ordered);
        const LoadSave l = loadAndSave(1'000'000, ordered);
        small = {std::min(small.load, s.load), std::min(small.save, s.save)};
        large = {std::min(large.load, l.load), std::min(large.save, l.save)};
    }
    std::printf(
        "%s word list of 1,000,000 vs 100,000 entries: load %.3f s vs %.3f s (ratio "
        "%.1f), save %.3f s vs %.3f s (ratio %.1f); goal: ratios at most 12\n",
        ordered ? "ordered" : "shuffled", large.load, small.load, large.load / small.load,
        large.save, small.save, large.save / small.save);
    // For example, a load of 0.2 s for 100,000 entries and 2.3 s for 1,000,000 gives a ratio of
    // 11.5, which passes.
    bench::Goal(large.load / small.load <= 12 && large.save / small.save <= 12,
                "loading and saving ten times the entries at most 12 times as long");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Sorted lists are measured first, then shuffled ones, each printing its own line and goal.
    printRatio(true);
    printRatio(false);
    // The exit status comes from whether every goal recorded by the earlier calls was met.
    return bench::GoalsMet();
}
