#include "BanListFile.h"

#include "TextFile.h"

namespace lexitile {

std::string BanListText(const std::vector<std::string>& names) { return FieldLines(names); }

}  // namespace lexitile
