#pragma once

// A language's nine-letter word list, made from its system word list the first time the host
// chooses the language: the entries of nine tiles the language's dictionary accepts, without
// abbreviations, names, or entries with digits, hyphens, apostrophes or dots. A long list is
// cut to the size of the English default list so that games are good and every part of the
// alphabet stays in it: thinned evenly to twice that size, then the richer half kept, the
// words whose nine tiles spell the most words of the language's lists. Where the language's
// dictionary tells its lemmas apart (Language::lemmas) and holds enough of them, only lemmas
// are kept: a list of every form of every word is full of obscure ones.

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/Languages.h"
#include "core/spelling/SpellEngine.h"

namespace lexitile {

inline constexpr std::size_t kLanguageListSize = 9000;

// What the solver knows, for keeping a long list's richer words: `add` is handed the tiles of
// every entry of 3 to 9 tiles as the lists are read, and `wordsWithin` then says how many of
// them nine tiles spell, whichever tile is in the middle. Without it a long list is only
// thinned evenly.
struct ListRichness {
    std::function<void(std::string_view tiles)> add;
    std::function<std::size_t(std::string_view nine)> wordsWithin;
};

// Reads the language's word lists a line at a time (some hold millions of entries) and asks
// checker (the language's dictionary) about each nine-tile entry; a list longer than `most`
// is cut to `most` words. progress(percent) is called now and then; nothing is returned when
// cancel is set, or no word list could be read.
std::optional<std::vector<std::string>> MakeLanguageWordList(
    const Language& language, SpellEngine& checker, const std::atomic<bool>& cancel,
    const std::function<void(int percent)>& progress, const ListRichness& richness = {},
    std::size_t most = kLanguageListSize);

}  // namespace lexitile
