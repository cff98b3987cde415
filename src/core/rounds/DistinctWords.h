#pragma once

// The distinct words of a round's answers, gathered as each player's words are read. Most
// players send the same words, so every copy is looked up in a hash table and only the
// distinct words are sorted, once, at the end: the round's end grows with the players, not
// with their words sorted.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexitile {

class DistinctWords {
public:
    // Keeps the word unless an equal one (byte for byte) is kept already.
    void add(std::string_view word);

    std::size_t size() const { return words_.size(); }

    // The words kept, in byte order; leaves the set empty.
    std::vector<std::string> takeSorted();

private:
    struct Slot {
        std::uint32_t hash = 0;   // the word's hash, low half: most misses end without a compare
        std::uint32_t place = 0;  // 1 + the word's index in words_; 0 is an empty slot
    };
    void grow();

    std::vector<std::string> words_;
    std::vector<Slot> slots_;  // open addressing, a power of two in size, at most half full
};

}  // namespace lexitile
