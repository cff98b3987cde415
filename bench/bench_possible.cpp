// What a grid holds: solving grids through the candidate index beside a plain scan of the
// same candidate list that counts letters word by word, in the same run; the index's memory;
// every grid of the 9000 default words solved and confirmed by the real spell checker; and
// the 9000 words rated as the menu item rates the word list.
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "core/possible/CandidateIndex.h"
#include "core/possible/ListRating.h"
#include "core/possible/PossibleWords.h"
#include "core/rules/Languages.h"
#include "core/spelling/LanguageSpeller.h"
#include "data/DefaultWords.h"
#include "engines/NuspellEngine.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"

using namespace lexitile;
using Steady = std::chrono::steady_clock;

namespace {

const char* const kLists[] = {"/usr/share/dict/american-english-large",
                              "/usr/share/dict/british-english-large"};

// Both lists are read into one vector, so a word that appears in each list is counted twice by the
// plain scan and the index alike; a list that is not installed just yields no lines.
double since(Steady::time_point from) {
    return std::chrono::duration<double>(Steady::now() - from).count();
}

// Bytes in use on the heap: `uordblks` counts allocated ordinary chunks and `hblkhd` counts blocks
// obtained by mmap. Only the difference between two readings is used, as the index's or the
// dictionary's growth.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The reference: every candidate's letters counted against the grid, one word after another.
std::size_t plainScan(const std::vector<std::string>& words, const TileSupply& supply) {
    // Counts the words of 3 to 9 letters whose letters fit the grid's counts and include the
    // middle tile at least once. With two t's in the grid, "tat" fits (t reaches 2), but "tatt"
    // fails on its third t.
    std::size_t found = 0;
    for (const std::string& word : words) {
        if (word.size() < 3 || word.size() > 9)
            continue;
        std::array<int, 26> used{};
        bool fits = true;
        bool middle = false;
        for (const char c : word) {
            // A character that `TileIndex` rejects ends the word at once, as does a letter used
            // more often than the grid holds it.
            const int letter = TileIndex(c);
            if (letter < 0 || ++used[static_cast<std::size_t>(letter)] >
                                  supply.count[static_cast<std::size_t>(letter)]) {
                fits = false;
                break;
            }
            middle = middle || letter == supply.middle;
        }
        // The two booleans add 1 only when both hold, so a fitting word without the middle tile
        // counts nothing.
        found += fits && middle;
    }
    return found;
}

}  // namespace

int main() {
    std::vector<std::string> candidates;
    for (const char* list : kLists) {
        std::ifstream in(list);
        for (std::string line; std::getline(in, line);) {
            // A line is kept only if it is non-empty and every character maps to a tile; each
            // character is rewritten as the lowercase letter of its tile index, so the index and
            // the scan see the same spellings.
            bool letters = !line.empty();
            for (char& c : line) {
                const int letter = TileIndex(c);
                letters = letters && letter >= 0;
                if (letter >= 0)
                    c = static_cast<char>('a' + letter);
            }
            if (letters)
                candidates.push_back(line);
        }
    }
    // Without any list there is nothing to measure, so the run fails.
    if (candidates.empty()) {
        std::printf("no word lists installed (wamerican-large, wbritish-large)\n");
        return 1;
    }

    // The heap is read before the index is made. `malloc_trim(0)` hands freed memory back before
    // the second reading, so the growth left is what the built index holds.
    const std::size_t heapBefore = heapInUse();
    const auto built = Steady::now();
    CandidateIndex index;
    for (const std::string& word : candidates)
        index.add(word);
    index.build();
    const double buildSeconds = since(built);
    malloc_trim(0);
    const std::size_t heapAfter = heapInUse();
    std::printf("index: %zu words from %zu list entries, built in %.3f s\n", index.size(),
                candidates.size(), buildSeconds);
    std::printf("index memory: %.1f MB counted, %.1f MB heap growth (goal at most 30 MB)\n",
                static_cast<double>(index.memoryBytes()) / 1e6,
                static_cast<double>(heapAfter - heapBefore) / 1e6);
    bench::Goal(static_cast<double>(heapAfter - heapBefore) / 1e6 <= 30,
                "the index's heap growth at most 30 MB");

    // The grids of the default words, each word's letters in order (its fifth in the middle).
    std::vector<TileSupply> grids;
    for (const char* word : DefaultWords())
        grids.push_back(TileSupply::FromTiles(word));
    const std::size_t sample = 500;
    std::size_t viaIndex = 0;
    std::size_t viaScan = 0;
    // Each timed body resets its counter first, so the totals printed are those of the last of the
    // three runs. The index and the scan go over the same first 500 grids.
    const bench::Cost indexed = bench::Fastest(3, RUSAGE_SELF, [&] {
        viaIndex = 0;
        for (std::size_t i = 0; i < sample; ++i)
            index.forEachFitting(grids[i], [&](std::string_view) { ++viaIndex; });
    });
    const bench::Cost scanned = bench::Fastest(3, RUSAGE_SELF, [&] {
        viaScan = 0;
        for (std::size_t i = 0; i < sample; ++i)
            viaScan += plainScan(candidates, grids[i]);
    });
    // The speed-up is the scan's processor time divided by the index's; both counts include
    // repeated list entries.
    std::printf(
        "solving %zu grids: index %.3f ms a grid, plain scan %.3f ms a grid "
        "(processor time): %.0f times faster (goal at least 20); "
        "%zu fitting words by the index, %zu by the scan (repeats included)\n",
        sample, indexed.cpu * 1e3 / sample, scanned.cpu * 1e3 / sample, scanned.cpu / indexed.cpu,
        viaIndex, viaScan);
    bench::Goal(scanned.cpu / indexed.cpu >= 20, "solving by the index at least 20 times faster");

    // Without the en_US dictionary the run ends here with success, leaving out every figure that
    // needs the checker.
    NuspellEngine& speller = test::AmericanDictionary();
    if (!speller.load()) {
        std::printf("no en_US dictionary: the confirmed figures are left out\n");
        return 0;
    }
    // `waitReady` blocks until the background reading and indexing have finished, so the time
    // printed is how long a caller would wait for them.
    PossibleWords possible({{kLists[0], kLists[1]}, {}});
    const auto waited = Steady::now();
    possible.waitReady();
    std::printf("candidate words read and indexed off the window's thread in %.3f s\n",
                since(waited));
    const auto solved = Steady::now();
    std::size_t words = 0;
    for (const char* word : DefaultWords()) {
        // A grid with no solution adds nothing; otherwise its confirmed words are summed for the
        // average a grid.
        if (const auto solution = possible.solve(word, word, &speller))
            words += solution->words.size();
    }
    std::printf(
        "every grid of the %zu default words solved and confirmed by the spell "
        "checker: %.2f s, %.1f possible words a grid\n",
        DefaultWords().size(), since(solved),
        static_cast<double>(words) / static_cast<double>(DefaultWords().size()));

    // The game's own English (SCOWL's words, and the game's dictionary judging them) beside
    // the system lists and the dictionary alone, as the card had it before, in the same run.
    {
        const std::vector<std::string_view>& scowl = UsEnglish().wordLists;
        std::vector<double> before;
        std::vector<double> after;
        // The system lists and SCOWL's words are indexed in turns. After sorting, element 2 of the
        // five timings is the median.
        for (int i = 0; i < 5; ++i) {
            PossibleWords old({{kLists[0], kLists[1]}, {}});
            auto t0 = Steady::now();
            old.waitReady();
            before.push_back(since(t0));
            PossibleWords game({{scowl.begin(), scowl.end()}, {}});
            t0 = Steady::now();
            game.waitReady();
            after.push_back(since(t0));
        }
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        std::printf(
            "index of the candidate words: system lists %.3f s, SCOWL's words %.3f s (median of "
            "5): %.2f times (goal at most 1.2)\n",
            before[2], after[2], after[2] / before[2]);
        bench::Goal(after[2] / before[2] <= 1.2,
                    "the index of SCOWL's words at most 1.2 times the system lists'");
        // The heap is read before the game's speller loads and trimmed after, so the growth is the
        // dictionary's own. The name hides the outer `heapBefore`.
        const std::size_t heapBefore = heapInUse();
        LanguageSpeller game(speller);
        game.setLanguage(UsEnglish());
        game.load();
        malloc_trim(0);
        const double dictionaryMB = static_cast<double>(heapInUse() - heapBefore) / 1e6;
        std::printf("the game's English dictionary: %.1f MB of heap (goal at most 10 MB)\n",
                    dictionaryMB);
        bench::Goal(dictionaryMB <= 10, "the game's English dictionary at most 10 MB of heap");
    }

    // Rate the word list as the menu item does, in slices of 30 ms; the confirmations made
    // above are cached, so it runs on a fresh index and cache.
    PossibleWords fresh({{kLists[0], kLists[1]}, {}});
    fresh.waitReady();
    test::FakeWorld world;
    Ports ports{world.dialogs, world.clock, world.random, world.pump, nullptr, &speller, &fresh};
    ListRating rating(std::vector<std::string>(DefaultWords().begin(), DefaultWords().end()));
    const auto rated = Steady::now();
    double longestSlice = 0;
    while (!rating.finished()) {
        const auto slice = Steady::now();
        // The predicate stays true while the slice is under 30 ms. `longestSlice` records how far
        // any slice ran past that, for example 34.2 ms if one step overran.
        rating.rateSome(ports, [&] { return since(slice) < 0.030; });
        longestSlice = std::max(longestSlice, since(slice));
    }
    const double ratedSeconds = since(rated);
    std::printf(
        "rating the %zu default words (every tile in the middle in turn): %.2f s (goal at most "
        "3 s), the longest slice %.1f ms\n",
        DefaultWords().size(), ratedSeconds, longestSlice * 1e3);
    bench::Goal(ratedSeconds <= 3, "rating the default words within 3 s");
    std::string told = rating.summary();
    // The summary separates its lines with '\r'; they become '\n' for the terminal.
    std::replace(told.begin(), told.end(), '\r', '\n');
    std::printf("%s\n", told.c_str());
    // The exit status is whatever `GoalsMet` reports for the goals checked above.
    return bench::GoalsMet();
}
