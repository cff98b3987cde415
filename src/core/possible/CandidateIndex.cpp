// The candidate words indexed by letter set: see CandidateIndex.h.
#include "core/possible/CandidateIndex.h"

#include <algorithm>
#include <utility>

namespace lexitile {

void CandidateIndex::add(std::string_view word) {
    if (!IsAnswerLength(TileCount(word)))
        return;
    // Straight into one text: a list of hundreds of thousands of words read as so many
    // strings would cost the program several times the index's size while it is built.
    const std::size_t offset = pendingChars_.size();
    std::uint64_t set = 0;
    if (!ForEachTile(word, *alphabet_, [&](int letter) {
            AppendUtf8(pendingChars_, alphabet_->letter(letter));
            set |= std::uint64_t{1} << letter;
        })) {
        pendingChars_.resize(offset);
        return;
    }
    pending_.push_back({set, static_cast<std::uint32_t>(offset),
                        static_cast<std::uint8_t>(pendingChars_.size() - offset)});
}

std::uint64_t CandidateIndex::letterSet(std::string_view word) const {
    std::uint64_t set = 0;
    ForEachTile(word, *alphabet_, [&](int letter) { set |= std::uint64_t{1} << letter; });
    return set;
}

void CandidateIndex::build() {
    for (std::size_t i = 0; i < size(); ++i)
        add(wordAt(i));
    const std::string_view chars = pendingChars_;
    const auto wordOf = [chars](const Pending& entry) {
        return chars.substr(entry.offset, entry.length);
    };
    // By letter set, then by the word's bytes; repeats side by side.
    std::sort(pending_.begin(), pending_.end(), [&](const Pending& a, const Pending& b) {
        return a.set != b.set ? a.set < b.set : wordOf(a) < wordOf(b);
    });
    pending_.erase(std::unique(pending_.begin(), pending_.end(),
                               [&](const Pending& a, const Pending& b) {
                                   return a.set == b.set && wordOf(a) == wordOf(b);
                               }),
                   pending_.end());

    std::string sorted;
    std::vector<std::uint32_t> offsets;
    std::vector<std::uint8_t> lengths;
    std::size_t total = 0;
    for (const Pending& entry : pending_)
        total += entry.length;
    sorted.reserve(total);
    offsets.reserve(pending_.size());
    lengths.reserve(pending_.size());
    groups_.clear();
    for (const Pending& entry : pending_) {
        const auto index = static_cast<std::uint32_t>(offsets.size());
        offsets.push_back(static_cast<std::uint32_t>(sorted.size()));
        lengths.push_back(entry.length);
        sorted += wordOf(entry);
        auto [it, added] = groups_.try_emplace(entry.set, Group{index, index + 1});
        if (!added)
            it->second.end = index + 1;
    }
    chars_ = std::move(sorted);
    offsets_ = std::move(offsets);
    lengths_ = std::move(lengths);
    pending_ = {};
    pendingChars_ = {};
}

bool CandidateIndex::contains(std::string_view word) const {
    const auto it = groups_.find(letterSet(word));
    if (it == groups_.end())
        return false;
    for (std::uint32_t i = it->second.first; i < it->second.end; ++i) {
        if (wordAt(i) == word)
            return true;
    }
    return false;
}

bool CandidateIndex::fitsCounts(std::string_view word, const TileSupply& supply) const {
    return supply.within(word);
}

std::size_t CandidateIndex::memoryBytes() const {
    // An unordered_map node holds the pair and a next pointer; the buckets are one pointer each.
    const std::size_t node = sizeof(std::pair<const std::uint64_t, Group>) + sizeof(void*) * 2;
    return chars_.capacity() + offsets_.capacity() * sizeof(std::uint32_t) + lengths_.capacity() +
           groups_.size() * node + groups_.bucket_count() * sizeof(void*);
}

}  // namespace lexitile
