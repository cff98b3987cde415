#pragma once

#include <string>
#include <string_view>

namespace lexitile {

// Files and the world client speak Windows-1252; inside the program texts are UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters with no Windows-1252 byte (and broken UTF-8) become '?'.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace lexitile
