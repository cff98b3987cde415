#pragma once

// Upper and lower case, all from one Windows-1252 case table: the letters the card knows are
// the ASCII letters and the Windows-1252 ones (À..Þ and à..þ but × and ÷, Š Œ Ž Ÿ and
// š œ ž ÿ), and the Polish letters beyond them (Ą Ć Ę Ł Ń Ś Ź Ż) for a Polish grid. Every
// other character, ß and µ among them, has no other case and is kept.

#include <string>
#include <string_view>

namespace lexitile {

// Upper case as the card shows words: ASCII letters and the Windows-1252 letters of the
// UTF-8 text; everything else is kept as it is.
std::string ToCapitals(std::string_view text);

// Lower case as the card writes list entries: the inverse of ToCapitals.
std::string ToSmallLetters(std::string_view text);

// The first character (one UTF-8 sequence) in capitals, the rest as it stands: "Abandoner".
std::string CapitalisedFirst(std::string_view text);

// ASCII letters in lower case; every other byte is kept, so UTF-8 stays whole. Answers,
// tiles and settings are compared this way.
std::string LowerCase(std::string_view text);
// One byte of it: an ASCII capital in lower case, any other byte as it is.
char SmallAsciiLetter(char c);

// One character's small letter, by the same tables as ToSmallLetters.
char32_t SmallLetterOf(char32_t c);

}  // namespace lexitile
