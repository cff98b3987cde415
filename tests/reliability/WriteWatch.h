#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lexitile::test {

// Sees files appear in folders (created, or renamed into them) as it happens, through
// inotify, so a test can time a kill against the program's own writes.
class WriteWatch {
public:
    struct Event {
        std::chrono::steady_clock::time_point when;
        std::string name;
        bool renamed;  // renamed into the folder, else created there
    };

    explicit WriteWatch(const std::vector<std::filesystem::path>& folders);
    ~WriteWatch();
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    bool ok() const { return fd_ >= 0; }
    // The next event, waiting at most `seconds` for one.
    std::optional<Event> next(double seconds);

private:
    int fd_ = -1;
    std::vector<Event> pending_;
};

}  // namespace lexitile::test
