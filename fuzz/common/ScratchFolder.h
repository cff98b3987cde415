#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lexitile::fuzz {

// A folder of this process's own for the files a target reads, removed when done. It lives in
// memory (/dev/shm) where the system has that, so the atomic replace's flush to disk costs
// nothing on each of millions of runs.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as the card's settings folder names it: ending in '/'.
    std::string settingsDir() const { return path_.string() + "/"; }

    // Writes the bytes as they are (no code page conversion).
    void write(const std::string& name, std::string_view bytes) const;
    void remove(const std::string& name) const;
    // Deletes every file in the folder.
    void clear() const;

private:
    std::filesystem::path path_;
};

}  // namespace lexitile::fuzz
