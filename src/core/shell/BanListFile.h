#pragma once

#include <string>
#include <vector>

namespace lexitile {

// The ban list file's text: one name a line, a name holding a comma in double quotes so that
// it reads back as one name.
std::string BanListText(const std::vector<std::string>& names);

}  // namespace lexitile
