#pragma once

#include <string>
#include <string_view>

namespace lexitile {

// Files and the world client speak Windows-1252; inside the program texts are UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters with no Windows-1252 byte (and broken UTF-8) become '?'.
std::string Utf8ToCp1252(std::string_view text);

// The length of the UTF-8 sequence at text[i] (its character in out), or 0 when it is broken:
// overlong, a surrogate, beyond U+10FFFF or cut short.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& out);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace lexitile
