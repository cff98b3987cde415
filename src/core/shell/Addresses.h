#pragma once

namespace lexitile {

// Where the players are told the program can be had, and where spelling complaints go.
inline constexpr const char* kHomePage = "https://lexitile.example.org/";
inline constexpr const char* kRulesEmail = "spelling@lexitile.example.org";

}  // namespace lexitile
