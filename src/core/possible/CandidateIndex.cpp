// The candidate words indexed by letter set: see CandidateIndex.h.
#include "core/possible/CandidateIndex.h"

#include <algorithm>
#include <utility>

namespace lexitile {

void CandidateIndex::add(std::string_view word) {
    if (!IsAnswerLength(TileCount(word)))
        return;
    std::string small;
    small.reserve(word.size());
    if (!ForEachTile(word, *alphabet_,
                     [&](int letter) { AppendUtf8(small, alphabet_->letter(letter)); }))
        return;
    pending_.push_back(std::move(small));
}

std::uint64_t CandidateIndex::letterSet(std::string_view word) const {
    std::uint64_t set = 0;
    ForEachTile(word, *alphabet_, [&](int letter) { set |= std::uint64_t{1} << letter; });
    return set;
}

void CandidateIndex::build() {
    std::vector<std::string> words = std::move(pending_);
    pending_ = {};
    for (std::size_t i = 0; i < size(); ++i)
        words.emplace_back(wordAt(i));
    std::vector<std::pair<std::uint64_t, std::string>> keyed;
    keyed.reserve(words.size());
    for (std::string& word : words) {
        const std::uint64_t set = letterSet(word);
        keyed.emplace_back(set, std::move(word));
    }
    std::sort(keyed.begin(), keyed.end());
    keyed.erase(std::unique(keyed.begin(), keyed.end()), keyed.end());

    chars_.clear();
    offsets_.clear();
    lengths_.clear();
    groups_.clear();
    std::size_t total = 0;
    for (const auto& entry : keyed)
        total += entry.second.size();
    chars_.reserve(total);
    offsets_.reserve(keyed.size());
    lengths_.reserve(keyed.size());
    for (const auto& [set, word] : keyed) {
        const auto index = static_cast<std::uint32_t>(offsets_.size());
        offsets_.push_back(static_cast<std::uint32_t>(chars_.size()));
        lengths_.push_back(static_cast<std::uint8_t>(word.size()));
        chars_ += word;
        auto [it, added] = groups_.try_emplace(set, Group{index, index + 1});
        if (!added)
            it->second.end = index + 1;
    }
    chars_.shrink_to_fit();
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
