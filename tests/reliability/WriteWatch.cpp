/*
 * Reports files appearing in given folders through one non-blocking inotify descriptor: the
 * constructor watches each folder for creations and renames into it, and next hands out queued
 * events in arrival order, reading a fresh batch only once the queue is empty.
 */
#include "WriteWatch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace lexitile::test {

WriteWatch::WriteWatch(const std::vector<std::filesystem::path>& folders) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (const auto& folder : folders) {
        // If any folder cannot be watched, the descriptor is closed and dropped, so ok() is false
        // and next returns nothing without waiting.
        if (fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
}

WriteWatch::~WriteWatch() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<WriteWatch::Event> WriteWatch::next(double seconds) {
    if (pending_.empty() && fd_ >= 0) {
        pollfd p{fd_, POLLIN, 0};
        const int ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000));
        if (::poll(&p, 1, ms) > 0) {
            // Every event of one read shares this time, taken when poll returned, not when each
            // file appeared.
            const auto when = std::chrono::steady_clock::now();
            alignas(inotify_event) char buffer[8192];
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                pending_.push_back({when, e->len ? std::string(e->name) : std::string(),
                                    (e->mask & IN_MOVED_TO) != 0});
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }
    if (pending_.empty())
        return std::nullopt;
    Event e = pending_.front();
    pending_.erase(pending_.begin());
    return e;
}

}  // namespace lexitile::test
