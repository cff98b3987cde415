// The game in other languages: each language's candidate index (its memory, and solving its
// grids beside a plain scan of the same candidates), making the Polish nine-letter list from
// the system's 4.3 million Polish words (time and peak memory), and judging a French round of
// 200 players with accented answers beside the same round in English.
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchTiming.h"
#include "core/possible/CandidateIndex.h"
#include "core/possible/Richness.h"
#include "core/rules/Languages.h"
#include "core/rules/Verdict.h"
#include "core/spelling/LanguageSpeller.h"
#include "core/text/CodePage.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/wordlists/LanguageWordList.h"
#include "engines/LanguageSwitch.h"
#include "engines/NuspellEngine.h"

using namespace lexitile;
using Steady = std::chrono::steady_clock;

namespace {

// Seconds elapsed since from on the steady clock, as a fraction.
double since(Steady::time_point from) {
    return std::chrono::duration<double>(Steady::now() - from).count();
}

// On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes. It is the peak so far,
// so it never falls between calls.
double peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The candidates of a language as the index takes them: folded onto its tiles.
std::vector<std::string> candidatesOf(const Language& language) {
    std::vector<std::string> words;
    // A list file that is missing opens as a failed stream and adds no words; this is how a
    // language can end up with no candidates.
    for (const std::string_view path : language.wordLists) {
        std::ifstream in{std::string(path)};
        for (std::string line; std::getline(in, line);) {
            // Lists marked Latin-1 are converted to UTF-8 before trimming; English words are kept
            // as typed and only other languages are folded onto their tiles.
            std::string word = Trim(language.latin1Lists ? Latin1ToUtf8(line) : line);
            if (!language.isEnglish())
                word = language.tiles.fold(word);
            const std::size_t tiles = TileCount(word);
            // A word is kept only when its tile count lies within the word-length bounds and every
            // one of its tiles belongs to the language's set.
            if (tiles >= kShortestWord && tiles <= kLongestWord && IsTileWord(word, language.tiles))
                words.push_back(std::move(word));
        }
    }
    return words;
}

// The reference: every candidate's tiles counted against the grid, one word after another.
std::size_t plainScan(const std::vector<std::string>& words, const TileSupply& supply) {
    // Makes one full pass over every candidate for each grid, summing what fits reports for each
    // word.
    std::size_t found = 0;
    for (const std::string& word : words)
        found += supply.fits(word);
    return found;
}

// For each language, builds its candidate index and times the build, then compares solving up to
// 200 grids through the index with plain scans.
void solvingEachLanguage() {
    for (const Language& language : Languages()) {
        const std::vector<std::string> candidates = candidatesOf(language);
        if (candidates.empty()) {
            std::printf("%s: no word list installed\n", std::string(language.code).c_str());
            continue;
        }
        const auto built = Steady::now();
        CandidateIndex index(language.tiles);
        // Every word is added before build is called, and the index is queried only after it is
        // built.
        for (const std::string& word : candidates)
            index.add(word);
        index.build();
        const double buildSeconds = since(built);
        // Grids: nine-tile candidates spread over the list, their tiles in order.
        std::vector<TileSupply> grids;
        std::vector<std::string> nines;
        for (const std::string& word : candidates) {
            if (TileCount(word) == kGridTiles)
                nines.push_back(word);
        }
        // Up to 200 grids are used, or fewer when the list has fewer nine-tile words.
        const std::size_t sample = std::min<std::size_t>(200, nines.size());
        // Grids are spread evenly at index i * n / sample: with 1,000 nine-tile words and 200
        // grids this takes words 0, 5, 10 and so on up to 995. When there are fewer than 200,
        // every one is taken.
        for (std::size_t i = 0; i < sample; ++i)
            grids.push_back(
                TileSupply::FromTiles(nines[i * nines.size() / sample], language.tiles));
        std::size_t viaIndex = 0;
        std::size_t viaScan = 0;
        // The index gets 3 samples and the much slower scan only 1. The counters are reset inside
        // each sample, so they hold one sample's totals.
        const bench::Cost indexed = bench::Fastest(3, RUSAGE_SELF, [&] {
            viaIndex = 0;
            for (const TileSupply& grid : grids)
                index.forEachFitting(grid, [&](std::string_view) { ++viaIndex; });
        });
        const bench::Cost scanned = bench::Fastest(1, RUSAGE_SELF, [&] {
            viaScan = 0;
            for (const TileSupply& grid : grids)
                viaScan += plainScan(candidates, grid);
        });
        // Per-grid times divide total processor time by the grid count; the speed-up is the scan's
        // time over the index's time.
        std::printf(
            "%-5s index of %zu words (built in %.2f s): %.1f MB; %zu grids: index %.3f ms a "
            "grid, plain scan %.2f ms a grid: %.0f times faster (goal at least 20); %zu / %zu "
            "fitting words\n",
            std::string(language.code).c_str(), index.size(), buildSeconds,
            static_cast<double>(index.memoryBytes()) / 1e6, grids.size(),
            indexed.cpu * 1e3 / static_cast<double>(grids.size()),
            scanned.cpu * 1e3 / static_cast<double>(grids.size()), scanned.cpu / indexed.cpu,
            viaIndex, viaScan);
        bench::Goal(scanned.cpu / indexed.cpu >= 20,
                    "solving by the index at least 20 times faster");
        // Only Polish has a memory goal.
        if (std::string_view(language.code) == "pl")
            bench::Goal(static_cast<double>(index.memoryBytes()) / 1e6 <= 120,
                        "the Polish index at most 120 MB");
    }
    std::printf("(goal: the Polish index at most 120 MB)\n");
}

// Builds the Polish nine-letter list from the installed dictionary, timing it and recording the
// longest wait between two progress reports.
void makingThePolishList() {
    const Language& polish = LanguageOf("pl");
    NuspellEngine dictionary;
    dictionary.useDictionary(polish.dictionary);
    // Without the dictionary nothing is measured and no goal is recorded for this part.
    if (!dictionary.load()) {
        std::printf("pl: no dictionary installed (hunspell-pl)\n");
        return;
    }
    // Never set, so the build always runs to the end.
    std::atomic<bool> cancel = false;
    double longestGap = 0;
    auto last = Steady::now();
    const auto started = Steady::now();
    // As the card makes it: the richer half of twice the list's size kept.
    CandidateIndex index(polish.tiles);
    // The progress callback ignores its argument; it keeps the largest interval since the last
    // report, or since just before the start for the first report.
    const auto made = MakeLanguageWordList(
        polish, dictionary, cancel,
        [&](int) {
            longestGap = std::max(longestGap, since(last));
            last = Steady::now();
        },
        RichnessFrom(index));
    const double took = since(started);
    std::printf(
        "the Polish list made from the system's words: %zu words in %.1f s, peak memory of "
        "this process %.0f MB (goal: under 60 s and 400 MB); longest time without a progress "
        "report %.2f s (the card runs on its own thread meanwhile)\n",
        made ? made->size() : 0, took, peakMegabytes(), longestGap);
    // peakMegabytes is read again here, and since the peak never falls it is at least the value
    // printed above.
    bench::Goal(took < 60 && peakMegabytes() < 400,
                "the Polish list made in under 60 s and 400 MB");
}

// 200 players each sending 30 answers in one text: read as tiles (and, beside them, the
// spellings typed), the rules checked, the distinct words asked of the spell checker, as a
// round's end does.
double judgeRound(const Language& language, const std::vector<std::string>& typed,
                  const std::string& grid) {
    NuspellEngine dictionary;
    dictionary.useDictionary(language.dictionary);
    LanguageSpeller speller(dictionary);
    speller.setLanguage(language);
    speller.load();  // the dictionary and spellings are loaded once a run, before any round
    const TileSupply supply = TileSupply::FromTiles(grid, language.tiles);
    // Only the work inside the lambda is timed, so loading the dictionary above is outside the
    // measurement.
    return bench::Fastest(
               3, RUSAGE_SELF,
               [&] {
                   std::set<std::string> distinct;
                   SpellEngine::TypedSpellingsOf spellings;
                   // Player p's text takes 30 consecutive words, starting at index p * 7 and
                   // wrapping. With 18 words, player 1 takes words 7 to 17, then 0 to 17, then
                   // word 0 again.
                   for (int player = 0; player < 200; ++player) {
                       std::string text;
                       for (int i = 0; i < 30; ++i)
                           text +=
                               typed[static_cast<std::size_t>(player * 7 + i) % typed.size()] + " ";
                       // Words that break no rule of the grid go into a set, so each distinct word
                       // is checked once however many players send it.
                       for (std::string& word : TileWords(text, 3, language.tiles)) {
                           if (!BrokenRule(supply, word))
                               distinct.insert(std::move(word));
                       }
                       // English has no typed spellings to collect, so it skips straight to the
                       // next player.
                       if (language.isEnglish())
                           continue;
                       // For each tile form, only distinct typed spellings are recorded, found by
                       // a linear search of those already kept.
                       for (TypedWord& word : TypedSpellings(text, language.tiles)) {
                           std::vector<std::string>& known = spellings[word.tiles];
                           if (std::find(known.begin(), known.end(), word.typed) == known.end())
                               known.push_back(std::move(word.typed));
                       }
                   }
                   // The spellings are handed over before any check, so the checks can use them.
                   speller.setTypedSpellings(std::move(spellings));
                   // The accepted count is used in a print, so the checks' results are kept, and a
                   // round in which no word passes shows up in the output.
                   int accepted = 0;
                   for (const std::string& word : distinct)
                       accepted += speller.check(word);
                   if (accepted == 0)
                       std::printf("(no word accepted)\n");
               })
        .cpu;
}

void judgingAccentedAnswers() {
    // Words of the grid "DÉBARQUER": French answers typed with their accents, and English
    // answers of a grid of the same size.
    const std::vector<std::string> french = {"débarquer", "barque", "débarque", "durée",   "bardé",
                                             "barder",    "rêque",  "querdé",   "abréger", "bure",
                                             "dure",      "rude",   "ardue",    "raque",   "qué",
                                             "dérobe",    "réduqa", "abuser"};
    const std::vector<std::string> english = {
        "readable", "bread", "beard", "dread", "abider", "bride", "rebid", "raised", "aired",
        "bared",    "dare",  "read",  "bead",  "abide",  "bid",   "rib",   "sabred", "dreab"};
    const double fr = judgeRound(LanguageOf("fr"), french, "D\u00C9BARQUER");
    const double en = judgeRound(UsEnglish(), english, "READABLES");
    // The ratio is French time over English time, so 1.5 means the French round took half as long
    // again.
    std::printf(
        "a round of 200 players x 30 answers judged: French with accents %.1f ms, English "
        "%.1f ms: %.2f times (goal at most 2)\n",
        fr * 1e3, en * 1e3, fr / en);
    bench::Goal(fr / en <= 2, "a French round judged at most 2 times as long as an English one");
}

}  // namespace

int main() {
    solvingEachLanguage();
    judgingAccentedAnswers();
    makingThePolishList();
    return bench::GoalsMet();
}
