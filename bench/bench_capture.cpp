// Answer capture on a long chat text, beside the shell's grep and sort on the same text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BenchPorts.h"
#include "BenchTiming.h"
#include "core/game/StartUp.h"
#include "core/rounds/AnswerCapture.h"
#include "core/text/CodePage.h"
#include "core/worldlink/Global.h"
#include "core/worldlink/WorldClient.h"

namespace fs = std::filesystem;
using namespace lexitile;

namespace {

const char* const kHost = "Corvane";
constexpr int kPlayers = 400;
constexpr int kBannedPlayers = 12;

std::string playerName(int i) {
    static const char* const kNames[] = {"Ann", "Bob", "Sir Lancelot", "Zoë", "Dee:Dee", "Mo"};
    return std::string(kNames[i % 6]) + std::to_string(i);
}

// A round as a busy world shows it: chatter and older answers, the host's banner near the
// start, then answers from many players (some sent twice, some from banned avatars) among
// public speech and the host's own lines. Windows-1252 bytes, CR LF line ends.
std::string makeTranscript(int lines) {
    std::mt19937 gen(static_cast<unsigned>(lines));
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(3, 9);
    std::uniform_int_distribution<int> count(1, 8);
    std::uniform_int_distribution<int> player(0, kPlayers - 1);
    std::uniform_int_distribution<int> kind(0, 99);
    auto words = [&] {
        std::string out;
        for (int n = count(gen); n > 0; --n) {
            if (!out.empty())
                out += ' ';
            for (int k = length(gen); k > 0; --k)
                out += static_cast<char>(letter(gen));
        }
        return out;
    };
    const int marker = std::max(1, lines / 50);
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(lines));
    std::string lastEsp = "ESP from Ann0: tea";
    for (int i = 0; i < lines; ++i) {
        const int k = kind(gen);
        if (i == marker) {
            out.push_back(std::string(kHost) + ": " + MakeBanner());
        } else if (k < 45) {
            lastEsp = "ESP from " + playerName(player(gen)) + ": " + words();
            out.push_back(lastEsp);
        } else if (k < 50) {
            out.push_back(lastEsp);  // sent twice
        } else if (k < 55) {
            out.push_back(std::string(kHost) + ": \xC2\xA0" + words());
        } else if (k < 57) {
            out.push_back(playerName(player(gen)) + ": ESP from me: " + words());
        } else {
            out.push_back(playerName(player(gen)) + ": " + words() + " café!");
        }
    }
    std::string text;
    for (const auto& line : out)
        text += line + "\r\n";
    return Utf8ToCp1252(text);
}

// One host's card in its own folder, linked to a world showing the transcript, and the
// transcript also as a file for the shell.
struct Setup {
    explicit Setup(int lines) : folder(bench::MakeFolder()), world(makeTranscript(lines)) {
        card.workingDir = folder;
        card.Host = kHost;
        card.Banner = MakeBanner();
        card.RoundMarker = card.Banner;
        std::vector<std::string> banned;
        for (int i = 0; i < kBannedPlayers; ++i)
            banned.push_back(playerName(i * 31));
        card.Banned.assign(banned);
        card.statusText = "Counting Down ...";
        StartWorldLink(card, ports);
        world.DapiGetAllText(kAppTitle);
        std::ofstream(folder / "chat.txt", std::ios::binary) << Utf8ToCp1252(card.WorldsAwayText);
        // The text is Windows-1252: in a UTF-8 locale grep would call it binary and print
        // nothing, so the shell reads it byte by byte as the card does.
        command = "export LC_ALL=C; grep '^ESP from' '" + (folder / "chat.txt").string() +
                  "' | sort -u >/dev/null";
    }
    ~Setup() { fs::remove_all(folder); }
    Setup(const Setup&) = delete;
    Setup& operator=(const Setup&) = delete;

    // Each capture of the bench is a round's first: every message is new.
    void grab() {
        card.ESPList.clear();
        GrabAnswers(card, ports);
    }
    void pipeline() const {
        if (std::system(command.c_str()) != 0)
            std::abort();
    }

    fs::path folder;
    bench::TranscriptWorld world;
    bench::BenchPorts base;
    Ports ports{base.dialogs, base.clock, base.random, base.pump, &world};
    Card card;
    std::string command;
};

void BM_GrabAnswers(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        setup.grab();
        benchmark::DoNotOptimize(setup.card.ESPList.count());
    }
    state.counters["answers"] = setup.card.ESPList.count();
}
BENCHMARK(BM_GrabAnswers)->ArgName("lines")->Arg(2000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_GrepSortPipeline(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)));
    for (auto _ : state)
        setup.pipeline();
}
BENCHMARK(BM_GrepSortPipeline)
    ->ArgName("lines")
    ->Arg(2000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

void printRatio(int lines) {
    Setup setup(lines);
    const bench::Cost grab = bench::Fastest(7, RUSAGE_SELF, [&] { setup.grab(); });
    const bench::Cost shell = bench::Fastest(7, RUSAGE_CHILDREN, [&] { setup.pipeline(); });
    std::printf(
        "%d lines (%d answers): GrabAnswers %.1f ms wall, %.1f ms processor; "
        "grep | sort -u %.1f ms wall, %.1f ms processor; ratio %.2f wall, %.2f "
        "processor (goal: at most 2)\n",
        lines, setup.card.ESPList.count(), grab.wall * 1e3, grab.cpu * 1e3, shell.wall * 1e3,
        shell.cpu * 1e3, grab.wall / shell.wall, grab.cpu / shell.cpu);
    bench::Goal(grab.cpu / shell.cpu <= 2, "GrabAnswers at most twice grep | sort -u (processor)");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatio(2000);
    printRatio(100'000);
    return bench::GoalsMet();
}
