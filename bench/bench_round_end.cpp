// The end-of-round chain (validation, spelling with the real checker, scoring, announcing)
// with 200 and with 2,000 players of 30 words each: the time should grow with the players,
// not with their square. Beside it, keeping the round of 2,000 players in the results file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BenchPorts.h"
#include "BenchTiming.h"
#include "core/game/RoundEnd.h"
#include "core/results/KeepRound.h"
#include "core/rounds/CheckAnswers.h"
#include "core/rules/Languages.h"
#include "core/shell/Tables.h"
#include "core/spelling/LanguageSpeller.h"
#include "core/worldlink/Global.h"
#include "core/worldlink/WorldClient.h"
#include "engines/NuspellEngine.h"
#include "engines/results/SqliteResultsStore.h"
#include "support/Dictionaries.h"

namespace fs = std::filesystem;
using namespace lexitile;

namespace {

// A world that takes every text at once.
class InstantWorld : public WorldClient {
public:
    void InitDDE(const std::string&, ResultCallback result, NoticeCallback, TextCallback) override {
        result_ = std::move(result);
    }
    void DapiRegister(const std::string&) override {}
    void DapiCommunicate(const std::string&, std::int16_t, std::string&, std::string&) override {
        ++texts;
        result_("0");
    }
    void DapiGetAllText(const std::string&) override {}
    void DapiUnregister(const std::string&) override {}
    void KillDDE() override {}
    long texts = 0;

private:
    ResultCallback result_;
};

const char* const kWord = "STARTLING";
constexpr int kWordsPerPlayer = 30;
constexpr int kMessagesPerPlayer = 3;

// Words players find in S T A R T L I N G.
const char* const kFound[] = {
    "art",    "arts",   "ant",    "ants",   "tan",    "tans",    "tar",    "tars",     "rat",
    "rats",   "sat",    "sit",    "tin",    "tins",   "tint",    "tints",  "lint",     "lints",
    "list",   "lit",    "slit",   "silt",   "salt",   "slat",    "last",   "tail",     "tails",
    "trail",  "trails", "trial",  "trials", "train",  "trains",  "strain", "stain",    "satin",
    "saint",  "giant",  "giants", "grant",  "grants", "grit",    "grits",  "gilt",     "glint",
    "glints", "sting",  "string", "stag",   "tang",   "tangs",   "rating", "ratings",  "start",
    "tart",   "tarts",  "rant",   "stint",  "stilt",  "titan",   "titans", "starling", "startling",
    "slant",  "stair",  "astir",  "tangle", "tinsel", "sterling"};

// Each player's thirty words in three messages: mostly real words from the tiles, some
// made-up ones that keep the tile rules (for the checker to refuse), some that break them.
std::vector<std::string> makeMessages(int players) {
    std::mt19937 gen(static_cast<unsigned>(players));
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<std::size_t> found(0, std::size(kFound) - 1);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(3, 8);
    const std::string tiles = "startling";
    std::vector<std::string> messages;
    for (int p = 0; p < players; ++p) {
        const std::string name = "Player" + std::to_string(10000 + p);
        for (int m = 0; m < kMessagesPerPlayer; ++m) {
            std::string text = name + ":";
            for (int w = 0; w < kWordsPerPlayer / kMessagesPerPlayer; ++w) {
                const int k = kind(gen);
                std::string word;
                if (k < 80) {
                    word = kFound[found(gen)];
                } else if (k < 90) {
                    std::string shuffled = tiles;
                    std::shuffle(shuffled.begin(), shuffled.end(), gen);
                    word = shuffled.substr(0, static_cast<std::size_t>(length(gen)));
                    if (word.find('t') == std::string::npos)
                        word += 't';
                } else {
                    for (int n = length(gen); n > 0; --n)
                        word += static_cast<char>(letter(gen));
                }
                text += (w % 4 == 0 ? ", " : " ") + word;
            }
            messages.push_back(text);
        }
    }
    return messages;
}

class Setup {
public:
    // engine: the spell port the round asks (the dictionary alone unless given)
    explicit Setup(int players, SpellEngine* engine = nullptr)
        : folder_(bench::MakeFolder()),
          messages_(makeMessages(players)),
          ports{base_.dialogs, base_.clock, base_.random,
                base_.pump,    &world_,     engine ? engine : &test::AmericanDictionary()} {
        card.workingDir = folder_;
        BuildTables(card, ports);
        StartWorldLink(card, ports);
        card.ThisWord = kWord;
        for (std::size_t i = 0; i < card.letter.size(); ++i) {
            card.letter[i].caption = std::string(1, kWord[i]);
        }
        ports.spell->load();  // once per run, as in the program
    }
    ~Setup() { fs::remove_all(folder_); }

    // What showing the word leaves behind for the chain.
    void startRound() {
        for (WorkingList* list :
             {&card.GoodAnswers, &card.GoodWords, &card.Allwords, &card.AvyList, &card.RoundScore,
              &card.RejectWords, &card.MisSpells, &card.BadSpells}) {
            list->clear();
        }
        card.ESPList.assign(messages_);
        card.RoundInProgress = 1;
        ++card.RoundNumber;
    }

    void endRound() { CheckAnswers(card, ports); }
    const fs::path& folder() const { return folder_; }

    Card card;

private:
    fs::path folder_;
    std::vector<std::string> messages_;
    InstantWorld world_;
    bench::BenchPorts base_;

public:
    Ports ports;
};

void BM_CheckAnswers(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        setup.startRound();
        state.ResumeTiming();
        setup.endRound();
        benchmark::DoNotOptimize(setup.card.TotalScore.count());
    }
    state.counters["distinct_words"] = setup.card.Allwords.count();
    state.counters["accepted"] = setup.card.GoodWords.count();
}
BENCHMARK(BM_CheckAnswers)->ArgName("players")->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// One round's end, in wall time and in the processor time of this thread.
bench::Cost timeRound(Setup& setup) {
    setup.startRound();
    const double c0 = bench::ThreadCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    setup.endRound();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
            bench::ThreadCpuSeconds() - c0};
}

double median(std::vector<double> times) {
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// Small and large rounds take turns and each size gives its median, so that other work on
// the machine weighs on both alike. The growth is judged in processor time, which the other
// work on a shared machine disturbs far less than the wall clock.
void printRatio() {
    Setup few(200);
    Setup many(2000);
    std::vector<double> small;
    std::vector<double> large;
    std::vector<double> smallWall;
    std::vector<double> largeWall;
    for (int i = 0; i < 15; ++i) {
        const bench::Cost s = timeRound(few);
        const bench::Cost l = timeRound(many);
        small.push_back(s.cpu);
        large.push_back(l.cpu);
        smallWall.push_back(s.wall);
        largeWall.push_back(l.wall);
    }
    const double a = median(small);
    const double b = median(large);
    // Keeping the large round, as the countdown does once its scores are out. The first round
    // makes the file; those timed find it there, as on every night but the first.
    SqliteResultsStore store(many.folder() / SqliteResultsStore::kFileName, 1714593600);
    timeRound(many);
    if (store.keepRound(RecordOfRound(many.card, 1714593600, 1714593780, "practice")))
        std::printf("keeping the round failed\n");
    std::vector<double> keep;
    std::vector<double> record;
    for (int i = 0; i < 11; ++i) {
        timeRound(many);
        const auto t0 = std::chrono::steady_clock::now();
        const RoundRecord round = RecordOfRound(many.card, 1714593600, 1714593780, "practice");
        const auto t1 = std::chrono::steady_clock::now();
        if (store.keepRound(round))
            std::printf("keeping the round failed\n");
        const auto t2 = std::chrono::steady_clock::now();
        record.push_back(std::chrono::duration<double>(t1 - t0).count());
        keep.push_back(std::chrono::duration<double>(t2 - t0).count());
    }
    // The slowest round shows whether any round pays for copying the log back into the file.
    std::printf(
        "Keeping a round of 2000 players x %d words: %.2f ms, the slowest of %zu %.2f ms (goal: "
        "at most 100 ms; %.2f ms of it making the record), beside the end-of-round chain's "
        "%.2f ms\n",
        kWordsPerPlayer, median(keep) * 1e3, keep.size(),
        *std::max_element(keep.begin(), keep.end()) * 1e3, median(record) * 1e3,
        median(largeWall) * 1e3);
    bench::Goal(median(keep) * 1e3 <= 100, "keeping a round of 2000 players within 100 ms");
    std::printf(
        "CheckAnswers, processor time: 200 players %.2f ms (%d distinct words), 2000 players "
        "%.2f ms (%d distinct words); ratio %.2f for 10 times the players (goal: at most 11); "
        "wall clock %.2f and %.2f ms, ratio %.2f\n",
        a * 1e3, few.card.Allwords.count(), b * 1e3, many.card.Allwords.count(), b / a,
        median(smallWall) * 1e3, median(largeWall) * 1e3, median(largeWall) / median(smallWall));
    bench::Goal(b / a <= 11,
                "CheckAnswers at most 11 times the processor time for 10 times the players");

    // The same 200-player round judged through the game's words (SCOWL, as the program asks)
    // beside the dictionary alone, taking turns.
    LanguageSpeller speller(test::AmericanDictionary());
    speller.setLanguage(UsEnglish());
    Setup game(200, &speller);
    std::vector<double> plain;
    std::vector<double> words;
    for (int i = 0; i < 11; ++i) {
        plain.push_back(timeRound(few).cpu);
        words.push_back(timeRound(game).cpu);
    }
    std::printf(
        "CheckAnswers, 200 players, processor time: the dictionary alone %.2f ms, through the "
        "game's words %.2f ms: %.2f times (goal at most 1.2)\n",
        median(plain) * 1e3, median(words) * 1e3, median(words) / median(plain));
    bench::Goal(median(words) / median(plain) <= 1.2,
                "CheckAnswers through the game's words at most 1.2 times the dictionary alone");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatio();
    return bench::GoalsMet();
}
