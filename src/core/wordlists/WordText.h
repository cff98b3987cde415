#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexitile {

// Lower case as the card writes list entries: ASCII letters and the Windows-1252 capitals of
// the UTF-8 text (the inverse of ToCapitals); everything else is kept as it is.
std::string ToSmallLetters(std::string_view text);

// The first character (one UTF-8 sequence) in capitals, the rest as it stands: "Abandoner".
std::string CapitalisedFirst(std::string_view text);

// Characters as the host counts them: one per UTF-8 sequence, so "rôtisseur" has nine.
std::size_t CharacterCount(std::string_view text);

// The bytes of the first character of text (empty for an empty text).
std::size_t FirstCharacterLength(std::string_view text);

}  // namespace lexitile
