#pragma once

// Takes the rounds waiting in the outbox to the community server, oldest first, on a thread of
// its own, so a slow or missing server never holds up a round. A round leaves the outbox only
// once the server has committed it; a failure stops the queue at that round (so rounds arrive
// in the order they were played) and it is tried again after a wait that doubles each time,
// up to a minute, or at once when woken.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engines/community/CommunitySettings.h"

namespace lexitile {

struct CommunityPushStatus {
    std::int64_t waiting = 0;  // rounds in the outbox
    std::string problem;       // why the last try failed; empty when the server took it
};

class CommunityPusher {
public:
    using Listener = std::function<void(const CommunityPushStatus&)>;

    static constexpr std::chrono::milliseconds kFirstWait{1000};
    static constexpr std::chrono::milliseconds kLongestWait{60000};

    // Starts the thread. `listener` is called on that thread whenever the status changes.
    CommunityPusher(std::filesystem::path outboxFile, CommunitySettings settings,
                    Listener listener = {});
    ~CommunityPusher();
    CommunityPusher(const CommunityPusher&) = delete;
    CommunityPusher& operator=(const CommunityPusher&) = delete;

    // A round was added, or the host asks to try now: no waiting out the backoff.
    void wake();
    CommunityPushStatus status() const;
    // True once nothing waits and the last try succeeded, within `limit`; for shut-down and
    // tests.
    bool waitUntilEmpty(std::chrono::milliseconds limit);

private:
    void run();
    void publish(CommunityPushStatus status);

    std::filesystem::path outboxFile_;
    CommunitySettings settings_;
    Listener listener_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    bool woken_ = false;
    CommunityPushStatus status_;
    bool settled_ = false;  // the outbox was seen empty after the last change
    std::thread thread_;    // last: started once everything above is ready
};

}  // namespace lexitile
