#pragma once

// The card's part that holds the fixed tables, filled once by BuildTables.

#include <array>
#include <string>
#include <vector>

namespace lexitile {

struct SharedTables {
    std::array<std::string, 101> NumberWords;    // 1..100
    std::array<std::string, 21> SpellTestWords;  // 1..20
    std::vector<std::string> Alphabet;
};

}  // namespace lexitile
