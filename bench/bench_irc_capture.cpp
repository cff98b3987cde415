// The IRC world client's side of answer capture with 200 active players: taking in their
// messages, and the card's capture over the bounded transcript, beside the shell's grep and
// sort on the same text (the capture benchmark's goal: at most twice the pipeline).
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
#include "engines/irc/IrcSession.h"

namespace fs = std::filesystem;
using namespace lexitile;

namespace {

// The number of distinct senders the generated traffic draws from, and the player count printed
// beside the ratio.
constexpr int kPlayers = 200;

// The card's view of an IRC session that is fed from the wire.
class SessionWorld : public WorldClient {
public:
    explicit SessionWorld(IrcSession& session) : session_(session) {}
    // Only the text callback is kept and the result and notice callbacks are dropped, so
    // DapiGetAllText is the only way this world answers the card; InitDDE must run before it or
    // there is no callback to call.
    void InitDDE(const std::string&, ResultCallback, NoticeCallback, TextCallback text) override {
        text_ = std::move(text);
    }
    // Registering, communicating, unregistering and shutting down do nothing here, so only the
    // capture over text already in the session is measured.
    void DapiRegister(const std::string&) override {}
    void DapiCommunicate(const std::string&, std::int16_t, std::string&, std::string&) override {}
    // As IrcWorld hands the card its transcript: in Windows-1252.
    void DapiGetAllText(const std::string&) override { text_(Utf8ToCp1252(session_.allText())); }
    void DapiUnregister(const std::string&) override {}
    void KillDDE() override {}

private:
    // A reference, not owned: the session must outlive this world. In Setup the session member is
    // declared before world, so it is built first and destroyed last.
    IrcSession& session_;
    TextCallback text_;
};

// What the server relays in a busy round: each player's ESPs to the host, some channel chat
// with colours, and the odd action, as raw protocol lines.
std::string wireTraffic(int lines) {
    // The fixed seed 7 gives every run, and both benchmarks, the same traffic for a given line
    // count.
    std::mt19937 gen(7);
    // Letters run a to z, words are 3 to 9 letters long and a line has 1 to 6 words; kind picks
    // the line's type out of 100.
    std::uniform_int_distribution<int> letter('a', 'z'), length(3, 9), count(1, 6),
        player(0, kPlayers - 1), kind(0, 99);
    std::string wire;
    // Each line draws its words, then its sender, then its kind, in that order; changing the order
    // of draws changes the traffic for the same seed.
    for (int i = 0; i < lines; ++i) {
        std::string words;
        for (int n = count(gen); n > 0; --n) {
            if (!words.empty())
                words += ' ';
            for (int k = length(gen); k > 0; --k)
                words += static_cast<char>(letter(gen));
        }
        const std::string from = ":Player" + std::to_string(player(gen)) + "!p@players.example ";
        const int k = kind(gen);
        // Kinds 0 to 69 (70 in 100) are private messages to Host, which are the answers; 70 to 94
        // (25) are channel chat; 95 to 99 (5) are actions.
        if (k < 70) {
            wire += from + "PRIVMSG Host :" + words + "\r\n";
        } else if (k < 95) {
            // The literal is split after the escape because a hex escape swallows every hex digit
            // that follows it, so an inline 4 would become part of the escape.
            wire += from +
                    "PRIVMSG #lexitile :\x03"
                    "4" +
                    words + " caf\xC3\xA9\r\n";
        } else {
            // The same split applies here: A is a hex digit, so ACTION has to start a new literal.
            wire += from +
                    "PRIVMSG #lexitile :\x01"
                    "ACTION " +
                    words + "\x01\r\n";
        }
    }
    return wire;
}

// One card wired to a session already filled with a busy round. Each grab reruns the capture over
// it, and command holds the shell pipeline over the same transcript.
struct Setup {
    Setup() : folder(bench::MakeFolder()), world(session) {
        // The session is marked connected and then given the welcome and the channel join, so it
        // is in the channel before the players' traffic arrives.
        session.connected();
        session.received(":irc.test 001 Host :hi\r\n:Host!h@h JOIN #lexitile\r\n", 0);
        card.workingDir = folder;
        card.Host = "Host";
        card.Banner = MakeBanner();
        card.RoundMarker = card.Banner;
        card.statusText = "Counting Down ...";
        // The banner, which is also the round marker, is said before the players' lines so that it
        // comes before them in the transcript.
        session.say(card.Banner, 0);
        session.received(wireTraffic(5000), 1);
        // The link is started before the transcript is pulled, because DapiGetAllText forwards
        // through the callback that InitDDE stores.
        StartWorldLink(card, ports);
        world.DapiGetAllText(kAppTitle);
        // The transcript is written in Windows-1252 and in binary mode, so no line endings are
        // translated and grep reads the same bytes the card captured from.
        std::ofstream(folder / "chat.txt", std::ios::binary) << Utf8ToCp1252(card.WorldsAwayText);
        // LC_ALL=C makes grep and sort compare raw bytes instead of using locale rules; grep keeps
        // lines starting "ESP from" and sort -u drops duplicates, and the output is discarded.
        command = "export LC_ALL=C; grep '^ESP from' '" + (folder / "chat.txt").string() +
                  "' | sort -u >/dev/null";
    }
    ~Setup() { fs::remove_all(folder); }

    void grab() {
        // The list is emptied first, so every grab starts from the same state instead of adding to
        // the last one.
        card.ESPList.clear();
        GrabAnswers(card, ports);
    }

    // Declared first, so the folder exists before the constructor stores it in card.workingDir.
    fs::path folder;
    IrcSession session{IrcConfig{"irc.test", 6667, false, "Host", "#lexitile", ""}};
    SessionWorld world;
    bench::BenchPorts base;
    // Built from base's members, so base has to be declared above it.
    Ports ports{base.dialogs, base.clock, base.random, base.pump, &world};
    Card card;
    std::string command;
};

// Only the parsing of wire text into lines is measured; a fresh session on each iteration keeps
// lines from piling up across iterations.
void BM_IrcTakeInLines(benchmark::State& state) {
    const std::string wire = wireTraffic(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        IrcSession session;
        session.received(wire, 0);
        benchmark::DoNotOptimize(session.lines().size());
    }
    // Counting lines as items makes the report show lines per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IrcTakeInLines)->ArgName("lines")->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_IrcCapture(benchmark::State& state) {
    // One Setup serves all iterations, so the transcript is built once and each iteration only
    // redoes the capture.
    Setup setup;
    for (auto _ : state) {
        setup.grab();
        benchmark::DoNotOptimize(setup.card.ESPList.count());
    }
    state.counters["answers"] = setup.card.ESPList.count();
}
BENCHMARK(BM_IrcCapture)->Unit(benchmark::kMillisecond);

// Compares the processor time of the card's capture with that of the shell pipeline, taking the
// fastest of 7 samples of each.
void printRatio() {
    Setup setup;
    // Many captures per sample: one is too short for the processor clock's resolution.
    const double grab = bench::Fastest(7, RUSAGE_SELF,
                                       [&] {
                                           for (int i = 0; i < 20; ++i)
                                               setup.grab();
                                       })
                            .cpu /
                        20;
    // RUSAGE_CHILDREN is used because grep and sort run as children of std::system. A failing
    // command aborts the run, so no ratio is printed for a pipeline that did not run.
    const double shell = bench::Fastest(7, RUSAGE_CHILDREN, [&] {
                             if (std::system(setup.command.c_str()) != 0)
                                 std::abort();
                         }).cpu;
    std::printf(
        "IRC transcript of %zu lines, %d players (%d answers): capture %.2f ms "
        "processor; grep | sort -u %.2f ms processor; ratio %.2f (goal: at most 2)\n",
        setup.session.lines().size(), kPlayers, setup.card.ESPList.count(), grab * 1e3, shell * 1e3,
        grab / shell);
    // The ratio is per capture: the 20-grab sample was divided by 20 above.
    bench::Goal(grab / shell <= 2, "the IRC capture at most twice grep | sort -u (processor)");
}

}  // namespace

// The benchmarks run first and then the ratio check; the exit status comes from whether every
// recorded goal was met.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatio();
    return bench::GoalsMet();
}
