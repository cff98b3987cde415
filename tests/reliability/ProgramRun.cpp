/*
 * Starts the program as a child with posix_spawn: in the working folder, stdin from /dev/null,
 * stdout and stderr into the log, and an environment that forces offscreen Qt and the given config
 * home. Readiness is judged by polling /proc until SIGTERM shows among the caught signals, so a
 * test sends SIGTERM only once the program handles it. Both waits poll waitpid with WNOHANG; the
 * one that reaps the child sets ended_ and status_, after which signal() does nothing and the
 * destructor skips its SIGKILL.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// The process's own environment, copied by environmentFor into the child's.
extern char** environ;

namespace lexitile::test {

namespace {
using Clock = std::chrono::steady_clock;

// The caller's environment (sanitizer options, HOME) with the few variables the run sets.
std::vector<std::string> environmentFor(const std::filesystem::path& configHome) {
    // Inherited entries with these prefixes are dropped so each variable appears once, with the
    // value set below: an inherited QT_QPA_PLATFORM=xcb becomes offscreen.
    const std::string replaced[] = {"QT_QPA_PLATFORM=", "XDG_CONFIG_HOME="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        bool keep = true;
        for (const std::string& name : replaced)
            keep = keep && !entry.starts_with(name);
        if (keep)
            env.emplace_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_CONFIG_HOME=" + configHome.string());
    return env;
}

// The signals a process catches, from /proc.
unsigned long long caughtSignals(pid_t pid) {
    // SigCgt is a hex mask where bit n-1 stands for signal n; an unreadable file or missing line
    // gives 0, read as catching nothing.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("SigCgt:"))
            return std::stoull(line.substr(7), nullptr, 16);
    }
    return 0;
}
}  // namespace

std::filesystem::path ProgramRun::program() {
    return LEXITILE_PROGRAM;
}

ProgramRun::ProgramRun(const std::filesystem::path& workingDir,
                       const std::filesystem::path& configHome, const std::filesystem::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The log is opened as stdout first, then dup2 puts stderr on the same descriptor, so both
    // land in one file, truncated at each start.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const std::vector<std::string> env = environmentFor(configHome);
    // envp points into env's strings, so env must outlive the posix_spawn call.
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const std::string path = program().string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    // A failed spawn leaves pid_ at -1, so started() is false and the destructor and signal() skip
    // it.
    if (::posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ProgramRun::~ProgramRun() {
    if (pid_ > 0 && !ended_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool ProgramRun::waitUntilReady(double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    const unsigned long long term = 1ULL << (SIGTERM - 1);
    while (Clock::now() < deadline) {
        if (caughtSignals(pid_) & term)
            return true;
        // A program that exits during startup returns false at once instead of waiting out the
        // deadline, and its wait status is kept.
        if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
            ended_ = true;  // it ended on its own
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

void ProgramRun::signal(int number) const {
    if (pid_ > 0 && !ended_)
        ::kill(pid_, number);
}

bool ProgramRun::waitForEnd(double seconds) {
    if (ended_)
        return true;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    do {
        const pid_t r = ::waitpid(pid_, &status_, WNOHANG);
        // ECHILD means there is no such child left to wait for, counted as ended; the do-while
        // checks at least once even when seconds is 0.
        if (r == pid_ || (r < 0 && errno == ECHILD)) {
            ended_ = true;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (Clock::now() < deadline);
    return false;
}

}  // namespace lexitile::test
