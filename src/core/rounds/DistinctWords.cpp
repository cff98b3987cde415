/*
 * Keeps each distinct word once in an open-addressing hash table: add probes linearly from the
 * word's hash through slotOf and appends to words_ only on a miss, growing the table first so it
 * stays at most half full. takeSorted returns the words sorted and empties the set.
 */
#include "core/rounds/DistinctWords.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace lexitile {

namespace {
// Small: one is made for each player's words.
constexpr std::size_t kFirstSlots = 16;

std::uint32_t hashOf(std::string_view word) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(word));
}
}  // namespace

std::size_t DistinctWords::slotOf(std::string_view word, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    // An empty slot always exists because the table is at most half full, so probing ends; the
    // mask wraps because the size is a power of two.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.place == 0 || (slot.hash == hash && words_[slot.place - 1] == word))
            return i;
    }
}

std::size_t DistinctWords::add(std::string_view word) {
    // With 16 slots, the 8th word gives (7+1)*2 = 16, not over 16; the 9th gives 18 and doubles
    // the table to 32.
    if ((words_.size() + 1) * 2 > slots_.size())
        grow();
    const std::uint32_t hash = hashOf(word);
    Slot& slot = slots_[slotOf(word, hash)];
    if (slot.place == 0) {
        words_.emplace_back(word);
        slot = {hash, static_cast<std::uint32_t>(words_.size())};
    }
    return slot.place - 1;
}

std::optional<std::size_t> DistinctWords::find(std::string_view word) const {
    // A set never added to has no slots to probe.
    if (slots_.empty())
        return std::nullopt;
    const Slot& slot = slots_[slotOf(word, hashOf(word))];
    if (slot.place == 0)
        return std::nullopt;
    return slot.place - 1;
}

void DistinctWords::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max(kFirstSlots, old.size() * 2), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.place == 0)
            continue;
        // Rehashing uses the stored hashes, so no word is hashed again.
        std::size_t i = slot.hash & mask;
        while (slots_[i].place != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

std::vector<std::string> DistinctWords::takeSorted() {
    std::vector<std::string> words = std::move(words_);
    words_.clear();
    slots_.clear();
    std::sort(words.begin(), words.end());
    return words;
}

}  // namespace lexitile
