#pragma once

#include <string>
#include <string_view>

namespace lexitile {

// Three yen signs, the text, three yen signs: how the card frames what it announces. The
// text brings its own blanks (" Round One ").
std::string Framed(std::string_view text);

// A row of the letter grid as the players see it: a no-break space before, between and
// after the three letters.
std::string LetterRow(std::string_view a, std::string_view b, std::string_view c);

}  // namespace lexitile
