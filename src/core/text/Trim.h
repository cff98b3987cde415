#pragma once

// Blanks (spaces and tabs) around texts.

#include <string>
#include <string_view>

namespace lexitile {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Without the blanks at both ends.
std::string_view Trimmed(std::string_view text);
std::string Trim(std::string_view text);

// Nothing but blanks (or nothing at all).
bool IsBlankText(std::string_view text);

}  // namespace lexitile
