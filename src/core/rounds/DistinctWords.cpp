#include "core/rounds/DistinctWords.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace lexitile {

namespace {
constexpr std::size_t kFirstSlots = 1024;

std::uint32_t hashOf(std::string_view word) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(word));
}
}  // namespace

void DistinctWords::add(std::string_view word) {
    if ((words_.size() + 1) * 2 > slots_.size())
        grow();
    const std::uint32_t hash = hashOf(word);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.place == 0) {
            words_.emplace_back(word);
            slot = {hash, static_cast<std::uint32_t>(words_.size())};
            return;
        }
        if (slot.hash == hash && words_[slot.place - 1] == word)
            return;
    }
}

void DistinctWords::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max(kFirstSlots, old.size() * 2), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.place == 0)
            continue;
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
