#pragma once

// A text's placeholders filled in: each "%s" or "%d" (as the texts are written, to be
// translated) takes the next value, in order. A placeholder a translation left out leaves its
// value unused, never a failure.

#include <initializer_list>
#include <string>
#include <string_view>

namespace lexitile {

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace lexitile
