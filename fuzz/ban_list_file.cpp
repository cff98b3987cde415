// The ban list file read at start-up, from any bytes: no name may break a line or be blank,
// and the list shut-down writes must read back as the same names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Check.h"
#include "common/FuzzPorts.h"
#include "common/ScratchFolder.h"
#include "core/game/ShutDown.h"
#include "core/shell/BanListFile.h"
#include "core/shell/Card.h"
#include "core/shell/Tables.h"
#include "core/text/Trim.h"

using namespace lexitile;

namespace {

// Start-up reads the ban list while it builds the tables; shut-down writes it back.
std::vector<std::string> readAndWriteBack(const fuzz::ScratchFolder& folder) {
    fuzz::FuzzPorts ports;
    Card card;
    card.workingDir = folder.path();
    card.settingsDir = folder.settingsDir();
    BuildTables(card, ports.ports);
    FUZZ_CHECK(ports.dialogs.boxes == 0);
    FUZZ_CHECK(!card.keepBannedFile);
    std::vector<std::string> names = card.Banned.items();
    FUZZ_CHECK(ShutDown(card, ports.ports).empty());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder;
    folder.clear();
    folder.write(kBannedFile, std::string_view(reinterpret_cast<const char*>(data), size));

    const std::vector<std::string> first = readAndWriteBack(folder);
    for (const std::string& name : first) {
        FUZZ_CHECK(!Trim(name).empty());
        FUZZ_CHECK(name.find_first_of("\r\n") == std::string::npos);
    }
    FUZZ_CHECK(readAndWriteBack(folder) == first);
    return 0;
}
