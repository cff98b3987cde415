#pragma once

// How a kept round names the language its words were played in, beside its word: nothing for
// US English (the game as it has always been), the language's own name for any other.

#include <string_view>

#include "core/results/RoundRecord.h"
#include "core/rules/Languages.h"

namespace lexitile {

inline std::string_view RoundLanguageName(const RoundRecord& round) {
    const Language& language = LanguageOf(round.language);
    return &language == &UsEnglish() ? std::string_view() : language.name;
}

}  // namespace lexitile
