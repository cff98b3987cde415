// A session that ends (SIGTERM: a desktop logging out) while a box of the card is open: the
// box is answered as its safe default, the handler that opened it finishes, shut-down saves,
// and the program ends within seconds, not when somebody comes back to click.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using lexitile::test::ProgramRun;
using lexitile::test::TempFolder;

namespace {

constexpr double kStartSeconds = 60;
// Generous for a loaded machine and a sanitizer build: a box left open never lets it end.
constexpr double kEndSeconds = 30;

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The start-up box about an entry that is not a nine-letter word is up when the signal comes.
TEST(SignalWithBox, TheStartUpBoxGivesWayAndTheCardSavesAndEnds) {
    TempFolder root;
    const fs::path work = root.path() / "work";
    const fs::path config = root.path() / "config";
    fs::create_directories(work);
    fs::create_directories(config);
    const std::string list = "startling\r\nabc\r\npacemaker\r\n";
    std::ofstream(work / "nineletterwordlist.txt", std::ios::binary) << list;

    ProgramRun run(work, config, root.path() / "log.txt");
    ASSERT_TRUE(run.waitUntilReady(kStartSeconds)) << ProgramRun::program();
    // The box opens as the card loads, right after the program can take the signal.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    run.signal(SIGTERM);
    ASSERT_TRUE(run.waitForEnd(kEndSeconds)) << read(root.path() / "log.txt");
    EXPECT_TRUE(WIFEXITED(run.status()) && WEXITSTATUS(run.status()) == 0)
        << read(root.path() / "log.txt");
    // Shut-down ran: the settings were written and the list kept as it was.
    EXPECT_TRUE(fs::exists(config / "corvanelexitile.ini"));
    EXPECT_NE(read(work / "nineletterwordlist.txt").find("abc"), std::string::npos);
}

}  // namespace
