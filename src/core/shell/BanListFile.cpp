// The ban list file: see BanListFile.h.
#include "core/shell/BanListFile.h"

#include "core/text/Fields.h"

namespace lexitile {

// The names are read only from a file that came in Ok; when the file is missing or cannot be read,
// names stays empty.
BanListRead ReadBanList(const std::filesystem::path& workingDir) {
    BanListRead read{ReadListFile(workingDir / kBannedFile), {}};
    if (read.file.status == FileRead::Status::Ok)
        read.names = ReadFields(read.file.text);
    return read;
}

std::string BanListText(const std::vector<std::string>& names) {
    return FieldLines(names);
}

}  // namespace lexitile
