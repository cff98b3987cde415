// Spell-checking the whole default list in one call, as the host feels it, beside the
// `hunspell -l` command on the same words and the same dictionary.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchPorts.h"
#include "BenchTiming.h"
#include "HunspellCommand.h"
#include "core/spelling/SpellCheckText.h"
#include "data/DefaultWords.h"
#include "engines/NuspellEngine.h"

namespace fs = std::filesystem;
using namespace lexitile;
using Steady = std::chrono::steady_clock;

namespace {

const char* const kVariant = "en_US";

double seconds(Steady::time_point from, Steady::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The engine the program keeps for its run; the first use pays for loading it.
NuspellEngine& engine() {
    static NuspellEngine instance({.folders = {}, .preferred = kVariant});
    return instance;
}

double loadSeconds() {
    const auto t0 = Steady::now();
    if (!engine().load() || engine().variant() != kVariant) {
        std::fprintf(stderr, "the %s dictionary is not installed\n", kVariant);
        std::exit(1);
    }
    return seconds(t0, Steady::now());
}

// All default words in one text, as a caller that batches everything would submit them.
const std::string& allWords() {
    static const std::string text = [] {
        std::string out;
        for (const char* word : DefaultWords()) {
            out += word;
            out += ' ';
        }
        return out;
    }();
    return text;
}

// Seconds for one SpellCheckText over all words on a fresh card; flagged gets the count.
double checkAll(int& flagged) {
    bench::BenchPorts ports;
    ports.ports.spell = &engine();
    Card card;
    card.txtSubmitted = allWords();
    const auto t0 = Steady::now();
    SpellCheckText(card, ports.ports);
    const double s = seconds(t0, Steady::now());
    flagged = card.BadSpells.count();
    return s;
}

// The same words, one a line, for the command.
struct WordFile {
    WordFile() {
        std::string pattern = (fs::temp_directory_path() / "lexitile-bench-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            std::abort();
        ::close(fd);
        path = pattern;
        std::ofstream out(path, std::ios::binary);
        for (const char* word : DefaultWords())
            out << word << '\n';
    }
    ~WordFile() { fs::remove(path); }
    fs::path path;
};

double runCommand(const WordFile& words, int& flagged) {
    return lexitile::bench::TimeHunspellCommand(words.path, kVariant, flagged);
}

void BM_SpellCheckTextDefaultList(benchmark::State& state) {
    loadSeconds();
    int flagged = 0;
    for (auto _ : state)
        state.SetIterationTime(checkAll(flagged));
    state.counters["flagged"] = flagged;
}
BENCHMARK(BM_SpellCheckTextDefaultList)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HunspellCommandDefaultList(benchmark::State& state) {
    const WordFile words;
    int flagged = 0;
    for (auto _ : state)
        state.SetIterationTime(runCommand(words, flagged));
    state.counters["flagged"] = flagged;
}
BENCHMARK(BM_HunspellCommandDefaultList)->UseManualTime()->Unit(benchmark::kMillisecond);

// Best of several runs each, in the same run of the program.
void printRatio(double load) {
    const WordFile words;
    double ours = 1e9;
    double command = 1e9;
    int oursFlagged = 0;
    int commandFlagged = 0;
    for (int i = 0; i < 5; ++i) {
        ours = std::min(ours, checkAll(oursFlagged));
        command = std::min(command, runCommand(words, commandFlagged));
    }
    std::printf(
        "%zu words, %s: SpellCheckText %.1f ms (dictionary loaded once beforehand in %.1f ms), "
        "`hunspell -l` %.1f ms; the command takes %.1f times as long; flagged %d vs %d; goal: "
        "SpellCheckText faster than the command\n",
        DefaultWords().size(), kVariant, ours * 1e3, load * 1e3, command * 1e3, command / ours,
        oursFlagged, commandFlagged);
    bench::Goal(ours < command, "SpellCheckText faster than the command");
}

}  // namespace

int main(int argc, char** argv) {
    const double load = loadSeconds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatio(load);
    return bench::GoalsMet();
}
