#pragma once

// Every word that might be possible on some grid, indexed by the set of letters it uses, so
// that a grid is solved by looking up the letter sets its tiles can make (at most 2^9 of
// them) instead of reading the whole list.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/rules/Tiles.h"

namespace lexitile {

class CandidateIndex {
public:
    // The words are spelled with the alphabet's tiles.
    explicit CandidateIndex(const TileAlphabet& alphabet = PlainTiles()) : alphabet_(&alphabet) {}

    // Adds the small-letter form of a word of 3 to 9 tiles; anything else (possessives,
    // letters that are no tiles, longer words) can never be an answer and is left out. Call
    // build() afterwards.
    void add(std::string_view word);
    // Sorts the words into their letter-set groups and drops repeats.
    void build();

    std::size_t size() const { return offsets_.size(); }
    bool contains(std::string_view word) const;
    // Calls visit(word) for each word that fits the tiles, group by group.
    template <typename Visit>
    void forEachFitting(const TileSupply& supply, Visit visit) const;
    // The same, whichever tile is in the middle: every word the tiles can spell.
    template <typename Visit>
    void forEachWithin(const TileSupply& supply, Visit visit) const;
    // The bytes the index holds on the heap, roughly.
    std::size_t memoryBytes() const;

    // The letter set of a small-letter word: bit i for tile index i.
    std::uint64_t letterSet(std::string_view word) const;
    const TileAlphabet& alphabet() const { return *alphabet_; }

private:
    std::string_view wordAt(std::size_t i) const {
        return std::string_view(chars_).substr(offsets_[i], lengths_[i]);
    }
    bool fitsCounts(std::string_view word, const TileSupply& supply) const;
    // Every letter set made of the tiles' letters that holds the required one (none: -1).
    template <typename Visit>
    void visitSets(const TileSupply& supply, int required, Visit& visit) const;

    const TileAlphabet* alphabet_;
    // The words added since the last build(), one after another in pendingChars_.
    struct Pending {
        std::uint64_t set;
        std::uint32_t offset;
        std::uint8_t length;
    };
    std::vector<Pending> pending_;
    std::string pendingChars_;
    std::string chars_;                   // the words one after another
    std::vector<std::uint32_t> offsets_;  // where each word starts in chars_
    std::vector<std::uint8_t> lengths_;
    struct Group {
        std::uint32_t first;
        std::uint32_t end;
    };
    std::unordered_map<std::uint64_t, Group> groups_;  // by letter set
};

template <typename Visit>
void CandidateIndex::forEachFitting(const TileSupply& supply, Visit visit) const {
    if (supply.middle >= 0)
        visitSets(supply, supply.middle, visit);
}

template <typename Visit>
void CandidateIndex::forEachWithin(const TileSupply& supply, Visit visit) const {
    visitSets(supply, -1, visit);
}

template <typename Visit>
void CandidateIndex::visitSets(const TileSupply& supply, int required, Visit& visit) const {
    std::uint32_t letters[kGridTiles];
    int distinct = 0;
    for (std::uint32_t i = 0; i < kMostTiles; ++i) {
        if (supply.count[i] > 0 && static_cast<int>(i) != required)
            letters[distinct++] = i;
    }
    const std::uint64_t base = required >= 0 ? std::uint64_t{1} << required : 0u;
    for (std::uint32_t pick = 0; pick < (1u << distinct); ++pick) {
        std::uint64_t set = base;
        for (int b = 0; b < distinct; ++b) {
            if (pick & (1u << b))
                set |= std::uint64_t{1} << letters[b];
        }
        const auto it = groups_.find(set);
        if (it == groups_.end())
            continue;
        for (std::uint32_t i = it->second.first; i < it->second.end; ++i) {
            const std::string_view word = wordAt(i);
            if (fitsCounts(word, supply))
                visit(word);
        }
    }
}

}  // namespace lexitile
