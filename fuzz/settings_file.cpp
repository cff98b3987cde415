// The settings files, from any bytes: the card's (start-up must put the card on the screen with
// a time limit of its own choices) and the world client's (every value read must be one the
// client can use); what the program writes back must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Check.h"
#include "common/FuzzPorts.h"
#include "common/ScratchFolder.h"
#include "core/game/ShutDown.h"
#include "core/game/StartUp.h"
#include "core/shell/Card.h"
#include "core/shell/Settings.h"
#include "core/wordlists/DefaultWordList.h"
#include "engines/WorldClientSettings.h"

using namespace lexitile;

namespace {

constexpr int kScreenWidth = 28800;   // 1920 pixels at 96 dpi, in twips
constexpr int kScreenHeight = 16200;  // 1080 pixels

struct Started {
    int top;
    int left;
    std::string timeLimit;
    bool tooltips;
};

Started startUp(const fuzz::ScratchFolder& folder) {
    fuzz::FuzzPorts ports;
    Card card;
    card.workingDir = folder.path();
    card.settingsDir = folder.settingsDir();
    card.screenWidthTwips = kScreenWidth;
    card.screenHeightTwips = kScreenHeight;
    StartUp(card, ports.ports);

    FUZZ_CHECK(ports.dialogs.boxes == 0);
    FUZZ_CHECK(card.top >= 0 && card.top <= kScreenHeight - 1000);
    FUZZ_CHECK(card.left >= 0 && card.left <= kScreenWidth - 1000);
    FUZZ_CHECK(card.TimeLimitText.size() == 1 && card.TimeLimitText[0] >= '1' &&
               card.TimeLimitText[0] <= '9');
    FUZZ_CHECK(card.showtt != card.hidett);

    // Shut-down writes the settings back (the word list and ban list with them).
    FUZZ_CHECK(ShutDown(card, ports.ports).empty());
    return {card.top, card.left, card.TimeLimitText, card.showtt};
}

bool operator==(const WorldClientSettings& a, const WorldClientSettings& b) {
    return a.client == b.client && a.server == b.server && a.port == b.port && a.tls == b.tls &&
           a.nick == b.nick && a.channel == b.channel && a.players == b.players;
}

void checkWorldClientSettings(const fuzz::ScratchFolder& folder, std::string_view bytes) {
    folder.write(WorldClientSettings::kFileName, bytes);
    const WorldClientSettings read = WorldClientSettings::Read(folder.settingsDir());
    FUZZ_CHECK(read.server.empty() || WorldClientSettings::ServerProblem(read.server).empty());
    FUZZ_CHECK(WorldClientSettings::NickProblem(read.nick).empty());
    FUZZ_CHECK(WorldClientSettings::ChannelProblem(read.channel).empty());
    FUZZ_CHECK(read.port >= 0 && read.port <= 65535 && read.effectivePort() > 0);
    FUZZ_CHECK(read.players >= 0 && read.players <= WorldClientSettings::kMaxPlayers);
    FUZZ_CHECK(read.Write(folder.settingsDir()).empty());
    FUZZ_CHECK(WorldClientSettings::Read(folder.settingsDir()) == read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // An empty word list file keeps start-up from writing the default list each run.
    folder.clear();
    folder.write(kWordListFile, "");
    folder.write(kSettingsFile, bytes);

    const Started first = startUp(folder);
    const Started again = startUp(folder);
    FUZZ_CHECK(again.top == first.top);
    FUZZ_CHECK(again.left == first.left);
    FUZZ_CHECK(again.timeLimit == first.timeLimit);
    FUZZ_CHECK(again.tooltips == first.tooltips);

    checkWorldClientSettings(folder, bytes);
    return 0;
}
