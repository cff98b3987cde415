// The disk fills up before the program closes: nothing it saves fits. The old files must stay
// exactly as they were, no scrap may be left beside them, and the host must be told, never
// shown success. Needs a small filesystem of its own: a tmpfs mounted in a private mount
// namespace (root, or a user namespace that allows it); skipped where that is not permitted.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using lexitile::test::ProgramRun;
using lexitile::test::TempFolder;

namespace {

const char* const kWordList = "nineletterwordlist.txt";
const char* const kBanList = "ltbanned.txt";
const char* const kSettings = "corvanelexitile.ini";
constexpr int kCannotMount = 77;

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Writes until the filesystem has no room left.
void fill(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    if (fd >= 0)
        ::close(fd);
}

// In a child process with a mount namespace of its own, so the small filesystem is nobody
// else's and vanishes with it: mounts it, puts the host's files there, fills it, runs the
// program and closes it with SIGTERM, then copies what is left to `out`. The exit code says
// how far it got.
int runOnFullDisk(const fs::path& root, const std::string& wordList, const std::string& banList,
                  const std::string& settings) {
    const fs::path disk = root / "disk";
    const fs::path out = root / "out";
    if (::unshare(CLONE_NEWNS) != 0)
        return kCannotMount;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return kCannotMount;
    if (::mount("lexitile-test", disk.c_str(), "tmpfs", 0, "size=128k,mode=0755") != 0) {
        return kCannotMount;
    }
    const fs::path work = disk / "work";
    const fs::path config = disk / "config";
    fs::create_directories(work);
    fs::create_directories(config);
    write(work / kWordList, wordList);
    write(work / kBanList, banList);
    write(config / kSettings, settings);
    fill(disk / "filler");

    ProgramRun run(work, config, root / "lexitile.log");
    if (!run.waitUntilReady(60))
        return 2;
    run.signal(SIGTERM);
    if (!run.waitForEnd(30))
        return 3;
    write(root / "status", std::to_string(run.status()));
    fs::create_directories(out);
    fs::copy(work, out / "work");
    fs::copy(config, out / "config");
    return 0;
}

TEST(FullDisk, TheOldFilesStayWholeAndTheHostIsToldNothingWasSaved) {
    TempFolder root;
    fs::create_directories(root / "disk");
    const std::string wordList = "zebrawood\nabandoned\n";
    const std::string banList = "Zed, Amy\n";
    const std::string settings = "[Corvane Lexitile]\n1440\n2880\n7\nFalse\n";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child must never return into the test framework.
        int code = 4;
        try {
            code = runOnFullDisk(root.path(), wordList, banList, settings);
        } catch (...) {
        }
        std::_Exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root or a user namespace that "
                        "may mount): the full-disk case is not tested";
    }
    const std::string log = read(root / "lexitile.log");
    ASSERT_EQ(WEXITSTATUS(status), 0) << log;

    EXPECT_EQ(read(root / "out/work" / kWordList), wordList);
    EXPECT_EQ(read(root / "out/work" / kBanList), banList);
    EXPECT_EQ(read(root / "out/config" / kSettings), settings);
    std::vector<std::string> left;
    for (const fs::path& folder : {root / "out/work", root / "out/config"}) {
        for (const auto& entry : fs::directory_iterator(folder))
            left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left.size(), 3u) << "no temporary file may stay behind";

    // Closed by a signal, the program cannot ask anybody to read a box: it says so on its
    // error output, and its exit status is not success.
    for (const std::string file : {kWordList, kBanList, kSettings}) {
        EXPECT_NE(log.find(file + "\" could not be saved"), std::string::npos) << log;
    }
    const int programStatus = std::stoi(read(root / "status"));
    ASSERT_TRUE(WIFEXITED(programStatus)) << log;
    EXPECT_NE(WEXITSTATUS(programStatus), 0) << "a failed save was reported as success";
}

}  // namespace
