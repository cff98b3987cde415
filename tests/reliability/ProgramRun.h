#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lexitile::test {

// The card program started as a host starts it, but offscreen: in a working folder, with the
// settings folder given through XDG_CONFIG_HOME, its output in a log file. A run still going
// when this object ends is killed.
class ProgramRun {
public:
    ProgramRun(const std::filesystem::path& workingDir, const std::filesystem::path& configHome,
               const std::filesystem::path& log);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool started() const { return pid_ > 0; }
    // Waits until the program catches SIGTERM, so that a SIGTERM closes the card and saves.
    bool waitUntilReady(double seconds);
    void signal(int number) const;
    // The wait status once the program has ended, or nothing yet after `seconds`.
    bool waitForEnd(double seconds);
    int status() const { return status_; }

    // The program under test: this build's own.
    static std::filesystem::path program();

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

}  // namespace lexitile::test
