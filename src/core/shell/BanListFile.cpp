#include "core/shell/BanListFile.h"

#include "core/text/Fields.h"

namespace lexitile {

std::string BanListText(const std::vector<std::string>& names) {
    return FieldLines(names);
}

}  // namespace lexitile
