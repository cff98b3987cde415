// Follows the community's views: see CommunityWatcher.h.
#include "engines/community/CommunityWatcher.h"

#include <poll.h>

#include <algorithm>
#include <chrono>

#include "engines/Backoff.h"

namespace lexitile {

namespace {
// How often the thread looks up from its socket to see whether it should stop.
constexpr int kStopCheckMs = 200;
// The first and longest waits handed to Backoff between reconnection attempts, in milliseconds.
constexpr int kFirstWaitMs = 1000;
constexpr int kLongestWaitMs = 60000;
}  // namespace

// thread_ is declared last, so it starts only after settings_ and listener_ are built, and run()
// can use both at once.
CommunityWatcher::CommunityWatcher(CommunitySettings settings, Listener listener)
    : settings_(std::move(settings)), listener_(std::move(listener)), thread_([this] { run(); }) {}

// join returns once the thread sees stopping_, which it checks between poll steps and sleep steps
// of kStopCheckMs.
CommunityWatcher::~CommunityWatcher() {
    stopping_ = true;
    thread_.join();
}

// On failure the listener still hears of it, with the problem and empty views, and false tells
// run() to drop this connection and wait before trying again.
bool CommunityWatcher::read(CommunityStore& store) {
    CommunityPage page;
    CommunityViews views;
    if (auto why = store.readViews(page)) {
        views.problem = *why;
        listener_(views);
        return false;
    }
    views.tonight = std::move(page.tonight);
    views.season = std::move(page.season);
    views.seasonLeaders = std::move(page.seasonLeaders);
    views.allTime = std::move(page.allTime);
    listener_(views);
    return true;
}

// Each pass builds a fresh store and connection. The wait is reset only after open, listen and a
// first read all succeed, so the next loss starts again from the first wait.
void CommunityWatcher::run() {
    Backoff wait(kFirstWaitMs, kLongestWaitMs);
    while (!stopping_) {
        CommunityStore store(settings_);
        std::optional<std::string> why = store.open();
        if (!why)
            why = store.listen();
        if (!why && read(store)) {
            wait.reset();
            bool alive = true;
            while (!stopping_ && alive) {
                pollfd socket{store.connection().socket(), POLLIN, 0};
                // A poll timeout or error only loops back to check stopping_; input is read only
                // when the socket is readable.
                if (::poll(&socket, 1, kStopCheckMs) <= 0)
                    continue;
                const auto heard =
                    store.connection().notifications(CommunityStore::kRoundsChannel, alive);
                // The payloads themselves are not used: any round heard causes one full read of
                // every view.
                if (alive && !heard.empty())
                    alive = read(store);
            }
            if (stopping_)
                return;
            // A link that dropped without a stored error is described in a sentence of its own.
            why = store.lastError().empty() ? "the connection to the community server was lost"
                                            : store.lastError();
        }
        if (why)
            listener_({*why, {}, {}, {}, {}});
        // Waited in short steps, so closing the window is not held up.
        const double pause = wait.next();
        // The pause is spent in kStopCheckMs steps, so a 1000 ms pause is five 200 ms sleeps, and
        // stopping_ cuts it short.
        for (int waited = 0; waited < pause && !stopping_; waited += kStopCheckMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(kStopCheckMs));
    }
}

}  // namespace lexitile
