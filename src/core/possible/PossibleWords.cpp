// What a grid holds: see PossibleWords.h.
#include "core/possible/PossibleWords.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <fstream>
#include <utility>

#include "core/rules/Judge.h"
#include "core/rules/Points.h"
#include "core/rules/Tiles.h"
#include "core/shell/TextFile.h"
#include "core/spelling/SpellEngine.h"
#include "core/text/CodePage.h"
#include "core/text/LetterCase.h"
#include "core/text/Lines.h"
#include "core/text/Trim.h"

namespace lexitile {

PossibleWords::PossibleWords(Sources sources) : sources_(std::move(sources)) {}

// Blocks until a build in progress has finished, so the build thread never outlives this object.
PossibleWords::~PossibleWords() {
    if (building_.valid())
        building_.wait();
}

void PossibleWords::start() {
    if (state_ != State::NotStarted)
        return;
    state_ = State::Building;
    // The lambda captures a copy of sources_ and Build is static, so the thread reads nothing of
    // this object while it runs.
    building_ = std::async(std::launch::async, [sources = sources_] { return Build(sources); });
}

void PossibleWords::setSources(Sources sources) {
    // A running build is awaited and then discarded, since its index belongs to the old sources.
    // Resetting building_ leaves no stale result for state() to collect.
    if (building_.valid())
        building_.wait();
    building_ = {};
    index_.reset();
    learned_.clear();
    verdicts_.clear();
    sources_ = std::move(sources);
    state_ = State::NotStarted;
    start();
}

PossibleWords::State PossibleWords::state() {
    start();
    // The zero timeout means the window's thread never blocks here. get() runs exactly once,
    // because state_ leaves Building in the same step. A null index, meaning no list opened,
    // becomes NoLists.
    if (state_ == State::Building &&
        building_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        index_ = building_.get();
        state_ = index_ ? State::Ready : State::NoLists;
    }
    return state_;
}

PossibleWords::State PossibleWords::waitReady() {
    start();
    if (state_ == State::Building)
        building_.wait();
    // After the wait the future is ready, so state() collects the index.
    return state();
}

const CandidateIndex* PossibleWords::index() {
    return state() == State::Ready ? index_.get() : nullptr;
}

// Runs on the build thread. Each list that opens is read a line at a time, and each line is
// converted from Latin-1 if needed, trimmed, optionally folded and added. The learned file
// follows, and then the index is sorted.
std::unique_ptr<CandidateIndex> PossibleWords::Build(const Sources& sources) {
    auto index = std::make_unique<CandidateIndex>(*sources.alphabet);
    bool anyList = false;
    for (const std::filesystem::path& path : sources.lists) {
        std::ifstream in(path);
        if (!in)
            continue;
        anyList = true;
        std::string line;
        // Read a line at a time: some languages' lists hold millions of words.
        while (std::getline(in, line)) {
            // Folding never makes a word shorter: a long entry is passed by unread.
            if (CharacterCount(line) > kLongestWord + 1)
                continue;
            const std::string word = Trim(sources.latin1 ? Latin1ToUtf8(line) : line);
            index->add(sources.foldAccents ? sources.alphabet->fold(word) : word);
        }
    }
    // Learned words alone are too few to say what a grid holds.
    if (!anyList)
        return nullptr;
    // A failed read of the learned file only leaves those words out; the index is still built from
    // the lists.
    const FileRead learned = ReadTextFile(sources.learned);
    if (learned.status == FileRead::Status::Ok) {
        for (const std::string& line : SplitLines(learned.text))
            index->add(Trimmed(line));
    }
    index->build();
    return index;
}

void PossibleWords::setHouse(const HouseVerdicts& house) {
    house_ = house;
}

bool PossibleWords::accepted(std::string_view word, std::string_view nine, SpellEngine& engine) {
    // Every word here fits the grid already: the tile rules are passed. Judged in the round's
    // order; the checker's verdicts kept for the next grid.
    if (const std::optional<Verdict> decided = DecidedBeforeChecker(word, nullptr, nine, house_))
        return *decided == Verdict::Accepted;
    // Only the checker's verdicts are cached. Rule and house decisions are made again above on
    // every call, so a later setHouse still overrides a cached verdict.
    const auto it = verdicts_.find(std::string(word));
    if (it != verdicts_.end())
        return it->second;
    bool verdict = false;
    try {
        verdict = engine.check(word);
    } catch (const std::exception&) {
        // A throwing check is cached as a refusal, so the engine is not asked about that word
        // again until setSources clears the cache.
        verdict = false;  // not confirmed: never shown as possible
    }
    verdicts_.emplace(word, verdict);
    return verdict;
}

std::optional<PossibleWords::Solution> PossibleWords::solve(std::string_view tiles,
                                                            std::string_view nineLetterWord,
                                                            SpellEngine* engine) {
    // index() also polls the build, so the first solve after the build finishes picks up the
    // index.
    const CandidateIndex* candidates = index();
    if (!candidates || !engine || !engine->load())
        return std::nullopt;
    const TileSupply supply = TileSupply::FromTiles(tiles, *sources_.alphabet);
    const std::string nine = ToSmallLetters(nineLetterWord);
    std::vector<std::string> words;
    const auto consider = [&](std::string_view word) {
        if (accepted(word, nine, *engine))
            words.emplace_back(word);
    };
    // The index offers only letter sets that hold the middle tile. Learned words, then the host's
    // accepted words, are checked with fits and skipped when an earlier source already holds them.
    candidates->forEachFitting(supply, consider);
    for (const std::string& word : learned_) {
        if (supply.fits(word) && !candidates->contains(word))
            consider(word);
    }
    for (const std::string& word : house_.accepted) {
        if (supply.fits(word) && !candidates->contains(word) && !learned_.contains(word))
            consider(word);
    }
    // The nine-letter word is added without asking the engine; sorting and unique below drop the
    // copy if a source already gave it.
    if (supply.fits(nine))
        words.push_back(nine);
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    Solution solution;
    for (const std::string& word : words)
        solution.points += WordPoints(word, nine);
    solution.words = std::move(words);
    return solution;
}

std::optional<double> PossibleWords::averageWords(std::string_view nineLetterWord,
                                                  SpellEngine* engine) {
    const std::string nine = ToSmallLetters(nineLetterWord);
    const TileSupply supply = TileSupply::FromTiles(nine, *sources_.alphabet);
    // The word supplies its own nine tiles. A word that is not nine tiles, or that its own supply
    // does not hold, gives nothing.
    if (TileCount(nine) != kGridTiles || !supply.within(nine))
        return std::nullopt;
    const CandidateIndex* candidates = index();
    if (!candidates || !engine || !engine->load())
        return std::nullopt;
    // Each word the tiles spell counts for every tile whose letter it uses.
    std::array<int, kMostTiles> withLetter{};
    bool nineCounted = false;
    const auto count = [&](std::string_view word) {
        // The nine-letter word is counted without the engine and marked, so the end does not count
        // it twice.
        if (word == nine)
            nineCounted = true;
        else if (!accepted(word, nine, *engine))
            return;
        const std::uint64_t letters = candidates->letterSet(word);
        for (std::size_t letter = 0; letter < withLetter.size(); ++letter)
            withLetter[letter] += static_cast<int>((letters >> letter) & 1u);
    };
    candidates->forEachWithin(supply, count);
    for (const std::string& word : learned_) {
        if (supply.within(word) && !candidates->contains(word))
            count(word);
    }
    for (const std::string& word : house_.accepted) {
        if (supply.within(word) && !candidates->contains(word) && !learned_.contains(word))
            count(word);
    }
    // Counted here when no source offered it, since every grid holds it.
    if (!nineCounted)
        count(nine);
    int total = 0;
    ForEachTile(nine, *sources_.alphabet,
                [&](int tile) { total += withLetter[static_cast<std::size_t>(tile)]; });
    // Divided by nine tiles rather than by distinct letters, so a letter on two tiles weighs
    // twice.
    return total / 9.0;
}

void PossibleWords::learn(const std::vector<std::string>& words) {
    const CandidateIndex* candidates = index();
    std::vector<std::string> fresh;
    for (const std::string& word : words) {
        const std::string lower = ToSmallLetters(word);
        // learned_ is updated inside the loop, so a word repeated in words, or already indexed or
        // learned, is added and written at most once.
        if (!IsAnswerWord(lower, *sources_.alphabet))
            continue;
        if ((candidates && candidates->contains(lower)) || learned_.contains(lower))
            continue;
        learned_.insert(lower);
        fresh.push_back(lower);
    }
    // Written only when the learned file has a path; with an empty path the words count for this
    // run only.
    if (!fresh.empty() && !sources_.learned.empty())
        AppendToFile(sources_.learned, JoinCrLf(fresh));
}

}  // namespace lexitile
