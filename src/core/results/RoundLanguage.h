#pragma once

// How a kept round names the language its words were played in, after its word: nothing for
// US English (the game as it has always been), " (Deutsch)" for any other.

#include <string>
#include <string_view>

#include "core/rules/Languages.h"

namespace lexitile {

// The note for a language's code, as kept with the round ("de").
inline std::string LanguageNote(std::string_view code) {
    const Language& language = LanguageOf(code);
    if (&language == &UsEnglish())
        return {};
    return " (" + std::string(language.name) + ")";
}

}  // namespace lexitile
