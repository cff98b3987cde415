#pragma once

#include <string>
#include <vector>

namespace lexitile {

// The ban list file's text: one name a line, a name holding a comma or with blanks at an end
// in double quotes so that it reads back as the same name.
std::string BanListText(const std::vector<std::string>& names);

}  // namespace lexitile
