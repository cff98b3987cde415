#pragma once

// The alphabetical order of a language's words, as its readers expect it: ŁAZI after LUTY
// and before MAJ in Polish, ÖDE beside ODE in German. Byte order puts every letter beyond
// ASCII after Z.

#include <string_view>

namespace lexitile {

class Collation {
public:
    virtual ~Collation() = default;
    // Negative, zero or positive as a sorts before, with or after b (UTF-8), case ignored.
    virtual int compare(std::string_view a, std::string_view b) const = 0;
};

// The order of a language ("pl", "de"; ICU's collation of it), kept for the run; null when
// ICU has none for it.
const Collation* CollationOf(std::string_view languageCode);

}  // namespace lexitile
