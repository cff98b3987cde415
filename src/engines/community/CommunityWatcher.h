#pragma once

// Follows the community's views for the results window, on a thread of its own: reads them
// on connecting, then again each time a host keeps a round or starts a season (the server's
// NOTIFY, heard on the connection's socket; nothing is asked of the server meanwhile). A lost
// connection is tried again after a wait that doubles, up to a minute.

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engines/community/CommunitySettings.h"
#include "engines/community/CommunityStore.h"

namespace lexitile {

struct CommunityViews {
    std::string problem;  // empty when the views were read
    std::vector<CommunityRound> tonight;
    std::optional<Season> season;
    std::vector<CommunityLeader> seasonLeaders;
    std::vector<CommunityLeader> allTime;
};

class CommunityWatcher {
public:
    using Listener = std::function<void(const CommunityViews&)>;

    // Starts the thread; `listener` is called on it with each reading.
    CommunityWatcher(CommunitySettings settings, Listener listener);
    ~CommunityWatcher();
    CommunityWatcher(const CommunityWatcher&) = delete;
    CommunityWatcher& operator=(const CommunityWatcher&) = delete;

private:
    void run();
    bool read(CommunityStore& store);

    CommunitySettings settings_;
    Listener listener_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;  // last: started once everything above is ready
};

}  // namespace lexitile
