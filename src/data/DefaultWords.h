#pragma once

#include <span>

namespace lexitile {

// The 9000 default nine-letter words, lower case, ascending, grouped by initial letter
// (a .. w, then x, y and z together).
std::span<const char* const> DefaultWords();

}  // namespace lexitile
