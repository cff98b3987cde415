/*
 * Gives each fuzzing process a private scratch folder named with a prefix, the process id and a
 * random suffix, placed under /dev/shm when that is writable and otherwise in the system temp
 * folder. Construction first removes folders left by processes that no longer exist, then creates
 * its own. The write, remove and clear helpers work only inside that folder. Failures to create
 * the folder or write a file throw; failures to remove are ignored through error codes.
 */
#include "ScratchFolder.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace lexitile::fuzz {

namespace {
std::filesystem::path base() {
    std::error_code ec;
    // /dev/shm is preferred only when it exists as a directory and this process may write to it.
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) {
        return "/dev/shm";
    }
    return std::filesystem::temp_directory_path();
}
const std::string kPrefix = "lexitile-fuzz-";

// libFuzzer ends a run without running destructors, so each process clears away the folders
// of earlier ones that are gone (the name holds the process id).
void removeOrphans(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kPrefix, 0) != 0)
            continue;
        const long pid = std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
        // Signal 0 only tests whether the process exists; ESRCH means it is gone, while EPERM
        // means it exists under another user, so its folder is kept.
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::filesystem::remove_all(entry.path(), ec);
        }
    }
}
}  // namespace

ScratchFolder::ScratchFolder() {
    removeOrphans(base());
    std::string pattern = (base() / (kPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void ScratchFolder::write(const std::string& name, std::string_view bytes) const {
    std::FILE* f = std::fopen((path_ / name).c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + name);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Both the write count and fclose are checked, so an error that appears only when buffered
    // data is flushed still throws.
    if (std::fclose(f) != 0 || !ok)
        throw std::runtime_error("cannot write " + name);
}

void ScratchFolder::remove(const std::string& name) const {
    std::error_code ec;
    std::filesystem::remove(path_ / name, ec);
}

void ScratchFolder::clear() const {
    std::error_code ec;
    // Only the folder's entries are removed; the folder itself stays for the next input.
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
}

}  // namespace lexitile::fuzz
