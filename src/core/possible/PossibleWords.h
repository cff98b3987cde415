#pragma once

// What a grid holds: every word the round would accept on it, found among the candidate
// words (the system word lists and the words players had accepted here) and confirmed by the
// round's own spell engine. The index is built once per run, off the window's thread; the
// confirmations run on the caller's thread, which owns the engine.

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/possible/CandidateIndex.h"
#include "core/rules/HouseVerdicts.h"

namespace lexitile {

class SpellEngine;

class PossibleWords {
public:
    struct Sources {
        std::vector<std::filesystem::path> lists;      // one word a line; missing ones are skipped
        std::filesystem::path learned;                 // the words players had accepted here
        const TileAlphabet* alphabet = &PlainTiles();  // the language's tiles
        bool latin1 = false;  // the lists are ISO-8859-1, not UTF-8 (the Swedish one)
        // Accented entries count as their tiles ("abandonné" as "abandonne"); English's lists
        // keep only their plain entries, as they always have.
        bool foldAccents = false;
    };
    enum class State { NotStarted, Building, Ready, NoLists };
    struct Solution {
        std::vector<std::string> words;  // lower case, ascending
        int points = 0;                  // as the round scores them
    };

    explicit PossibleWords(Sources sources);
    ~PossibleWords();
    PossibleWords(const PossibleWords&) = delete;
    PossibleWords& operator=(const PossibleWords&) = delete;

    // Starts building the index on a thread of its own; later calls do nothing.
    void start();
    // Another language's candidates: the index is built again from these, this run's learned
    // words and engine verdicts forgotten (they were the other language's).
    void setSources(Sources sources);
    // Where the index stands, without waiting (and starting it when nobody has).
    State state();
    // The same, waiting for the index to be built.
    State waitReady();

    // The words the grid (nine tiles, the fifth in the middle) holds that the engine accepts,
    // the nine-letter word always among them as the round always accepts it. Nothing when the
    // index is not ready, no list was found, or the engine cannot be loaded.
    std::optional<Solution> solve(std::string_view tiles, std::string_view nineLetterWord,
                                  SpellEngine* engine);

    // How many words a nine-letter word's grid holds on average, each of its nine tiles taken
    // in turn as the middle one (the jumble may put any of them there). Nothing when solve()
    // would give nothing, or the word is not nine letters.
    std::optional<double> averageWords(std::string_view nineLetterWord, SpellEngine* engine);

    // Words a round accepted become candidates, now and in later runs.
    void learn(const std::vector<std::string>& words);

    // The host's verdicts rule over the engine's: a refused word is never possible, an
    // accepted one is a candidate wherever its letters fit.
    void setHouse(const HouseVerdicts& house);

    const CandidateIndex* index();

private:
    static std::unique_ptr<CandidateIndex> Build(const Sources& sources);
    // Judged as a round judges it; the checker's verdicts kept for the next grid.
    bool accepted(std::string_view word, std::string_view nine, SpellEngine& engine);

    Sources sources_;
    std::future<std::unique_ptr<CandidateIndex>> building_;
    std::unique_ptr<CandidateIndex> index_;
    State state_ = State::NotStarted;
    std::set<std::string, std::less<>> learned_;  // this run's, beside the index
    HouseVerdicts house_;
    std::unordered_map<std::string, bool> verdicts_;
};

}  // namespace lexitile
