// The whole-list spell check of the 9000 default words as the host runs it (confirmed, in
// batches of 100, the rejects written to "badspelling.txt" and taken off the list), beside the
// `hunspell -l` command on the same words and the same dictionary, in the same run. Two
// figures: with the dictionary loaded beforehand (as for every check after a run's first),
// and the run's first check, which pays for loading the program's speller (the dictionary and
// the game's words) as the command pays for loading its own.
#include <benchmark/benchmark.h>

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
#include "core/rules/Languages.h"
#include "core/shell/Card.h"
#include "core/spelling/LanguageSpeller.h"
#include "core/text/LetterCase.h"
#include "core/wordlists/WholeListCheck.h"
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

// The host answers Yes to the confirmation.
class YesDialogs : public Dialogs {
public:
    void information(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return true; }
    std::optional<std::string> askText(const std::string&, const std::string&,
                                       const std::string& suggested) override {
        return suggested;
    }
};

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

// A working folder of its own, for "badspelling.txt" and the command's input.
struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "lexitile-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Seconds for one whole-list check on a card holding the default list, through this spell
// port; removed gets the number of entries it took off.
double checkWholeList(const Folder& folder, SpellEngine& spell, int& removed) {
    bench::BenchPorts bench;
    YesDialogs yes;
    Ports ports{yes, bench.clock, bench.random, bench.pump, nullptr, &spell};
    Card card;
    card.workingDir = folder.path;
    const auto words = DefaultWords();
    card.WordList.assign({words.begin(), words.end()});
    const auto t0 = Steady::now();
    SpCkListClick(card, ports);
    const double s = seconds(t0, Steady::now());
    removed = static_cast<int>(words.size()) - card.WordList.count();
    return s;
}

double checkWholeList(const Folder& folder, int& removed) {
    return checkWholeList(folder, engine(), removed);
}

// A run's first check as the program makes it: the speller made anew and loaded by the check
// itself.
double firstCheckWholeList(const Folder& folder, int& removed) {
    NuspellEngine dictionary({.folders = {}, .preferred = kVariant});
    LanguageSpeller speller(dictionary);
    speller.setLanguage(UsEnglish());
    return checkWholeList(folder, speller, removed);
}

// The words as the check sends them (capitalised), one a line, for the command.
fs::path writeWords(const Folder& folder) {
    const fs::path path = folder.path / "words.txt";
    std::ofstream out(path, std::ios::binary);
    for (const char* word : DefaultWords())
        out << CapitalisedFirst(word) << '\n';
    return path;
}

double runCommand(const fs::path& words, int& flagged) {
    return lexitile::bench::TimeHunspellCommand(words, kVariant, flagged);
}

void BM_WholeListCheckDefaultList(benchmark::State& state) {
    loadSeconds();
    const Folder folder;
    int removed = 0;
    for (auto _ : state)
        state.SetIterationTime(checkWholeList(folder, removed));
    state.counters["removed"] = removed;
}
BENCHMARK(BM_WholeListCheckDefaultList)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HunspellCommandDefaultList(benchmark::State& state) {
    const Folder folder;
    const fs::path words = writeWords(folder);
    int flagged = 0;
    for (auto _ : state)
        state.SetIterationTime(runCommand(words, flagged));
    state.counters["flagged"] = flagged;
}
BENCHMARK(BM_HunspellCommandDefaultList)->UseManualTime()->Unit(benchmark::kMillisecond);

// Best of several runs each, in the same run of the program, taking turns.
void printRatio(double load) {
    const Folder folder;
    const fs::path words = writeWords(folder);
    double ours = 1e9;
    double first = 1e9;
    double command = 1e9;
    int removed = 0;
    int removedFirst = 0;
    int flagged = 0;
    for (int i = 0; i < 5; ++i) {
        ours = std::min(ours, checkWholeList(folder, removed));
        first = std::min(first, firstCheckWholeList(folder, removedFirst));
        command = std::min(command, runCommand(words, flagged));
    }
    std::printf(
        "%zu words, %s, `hunspell -l` %.1f ms (flagged %d):\n"
        "  the whole-list check, dictionary loaded beforehand (in %.1f ms): %.1f ms, the command "
        "takes %.2f times as long (goal: at least 2; removed %d)\n"
        "  the run's first whole-list check, loading the program's speller: %.1f ms, the command "
        "takes %.2f times as long (goal: at least 1, no slower; removed %d)\n",
        DefaultWords().size(), kVariant, command * 1e3, flagged, load * 1e3, ours * 1e3,
        command / ours, removed, first * 1e3, command / first, removedFirst);
    bench::Goal(command / ours >= 2,
                "the preloaded whole-list check at most half the command's time");
    bench::Goal(command / first >= 1,
                "the first whole-list check, loading included, no slower than the command");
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
