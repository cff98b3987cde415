#pragma once

// Players' programs may send an accented letter as its plain letter followed by a combining
// accent (e + U+0328 for ę); the game reads letters whole, so text is composed first.

#include <string>
#include <string_view>

namespace lexitile {

// UTF-8 text in Unicode's composed form (NFC): "e\u0328" is "ę". Text that is not valid
// UTF-8 is returned as it is.
std::string Composed(std::string_view utf8);

}  // namespace lexitile
