#include "BanListFile.h"

#include "TextFile.h"

namespace lexitile {

std::string BanListText(const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    lines.reserve(names.size());
    for (const auto& name : names) {
        lines.push_back(name.find(',') != std::string::npos ? "\"" + name + "\"" : name);
    }
    return JoinCrLf(lines);
}

}  // namespace lexitile
