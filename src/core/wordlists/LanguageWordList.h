#pragma once

// A language's nine-letter word list, made from its system word list the first time the host
// chooses the language: the entries of nine tiles the language's dictionary accepts, without
// abbreviations, names, or entries with digits, hyphens, apostrophes or dots. A long list is
// thinned evenly to the size of the English default list, so every part of the alphabet
// stays in it.

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/Languages.h"
#include "core/spelling/SpellEngine.h"

namespace lexitile {

inline constexpr std::size_t kLanguageListSize = 9000;

// Reads the language's word lists a line at a time (some hold millions of entries) and asks
// checker (the language's dictionary) about each nine-tile entry. progress(percent) is called
// now and then; nothing is returned when cancel is set, or no word list could be read.
std::optional<std::vector<std::string>> MakeLanguageWordList(
    const Language& language, SpellEngine& checker, const std::atomic<bool>& cancel,
    const std::function<void(int percent)>& progress);

}  // namespace lexitile
