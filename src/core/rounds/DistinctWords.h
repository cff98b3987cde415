#pragma once

// Words kept once each, found again by hash: the distinct words of a round's answers, or of
// one player's. Most players send the same words, and a stranger may send one word a hundred
// thousand times, so every copy is looked up here and only the distinct words are sorted,
// once, at the end: the round's end grows with the words sent, not with them sorted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexitile {

class DistinctWords {
public:
    // Keeps the word unless an equal one (byte for byte) is kept already; returns its number,
    // counted from 0 in the order the words were first kept.
    std::size_t add(std::string_view word);

    // The number of the word kept equal to this one, if any.
    std::optional<std::size_t> find(std::string_view word) const;

    std::size_t size() const { return words_.size(); }

    // The words kept, in byte order; leaves the set empty.
    std::vector<std::string> takeSorted();

private:
    struct Slot {
        std::uint32_t hash = 0;   // the word's hash, low half: most misses end without a compare
        std::uint32_t place = 0;  // 1 + the word's number; 0 is an empty slot
    };
    // The slot holding the word, or the empty slot where it would go.
    std::size_t slotOf(std::string_view word, std::uint32_t hash) const;
    void grow();

    std::vector<std::string> words_;
    std::vector<Slot> slots_;  // open addressing, a power of two in size, at most half full
};

}  // namespace lexitile
