#pragma once

// The ban list file "ltbanned.txt" of the working folder: its one reader and its writer's text,
// so the card and the results page take the same names from it.

#include <filesystem>
#include <string>
#include <vector>

#include "core/shell/TextFile.h"

namespace lexitile {

inline constexpr const char* kBannedFile = "ltbanned.txt";

// The names the ban list file of a working folder holds, in the encoding it came in (hosts
// edit it by hand: a list saved as UTF-8 must name "Zoë", not "ZoÃ«"). No names when the file
// is missing or cannot be read; `file` says which, and why.
struct BanListRead {
    FileRead file;  // its text is the file's, as read
    std::vector<std::string> names;
};
BanListRead ReadBanList(const std::filesystem::path& workingDir);

// The ban list file's text: one name a line, a name holding a comma or with blanks at an end
// in double quotes so that it reads back as the same name.
std::string BanListText(const std::vector<std::string>& names);

}  // namespace lexitile
