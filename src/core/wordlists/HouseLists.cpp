// The host's house lists: see HouseLists.h.
#include "core/wordlists/HouseLists.h"

#include <string>
#include <system_error>

#include "core/shell/TextFile.h"

namespace lexitile {

namespace {
const char* const kTitle = "House lists";

// The file's size and time, or nothing said when it is missing: what tells a change.
std::string seen(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return "-";
    const auto time = std::filesystem::last_write_time(file, error);
    return std::to_string(size) + "@" + std::to_string(time.time_since_epoch().count());
}

// One list into words; what could not be used is added to problems.
WordSet readList(const std::filesystem::path& file, std::string& problems) {
    const FileRead read = ReadListFile(file);
    if (read.status == FileRead::Status::Missing)
        return {};
    if (read.status == FileRead::Status::Unreadable) {
        problems +=
            file.filename().string() + " could not be read (" + read.error + "); it is not used.\n";
        return {};
    }
    HouseList list = ParseHouseList(read.text);
    if (list.skipped > 0)
        problems += file.filename().string() + ": " + std::to_string(list.skipped) +
                    (list.skipped == 1 ? " line is not a word of 3 to 9 letters; it is left out.\n"
                                       : " lines are not words of 3 to 9 letters; they are left "
                                         "out.\n");
    return std::move(list.words);
}
}  // namespace

bool ReadHouseLists(Card& card, Ports& ports) {
    const std::filesystem::path accepted = card.workingDir / kAcceptedWordsFile;
    const std::filesystem::path refused = card.workingDir / kRefusedWordsFile;
    const std::string now = seen(accepted) + " " + seen(refused);
    if (now == card.houseFilesSeen)
        return false;
    card.houseFilesSeen = now;
    std::string problems;
    card.house.accepted = readList(accepted, problems);
    card.house.refused = readList(refused, problems);
    if (!problems.empty()) {
        problems.pop_back();
        ports.dialogs.information(problems, kTitle);
    }
    return true;
}

}  // namespace lexitile
