// Takes waiting rounds to the community server: see CommunityPusher.h.
#include "engines/community/CommunityPusher.h"

#include <algorithm>
#include <optional>

#include "engines/Backoff.h"
#include "engines/community/CommunityOutbox.h"
#include "engines/community/CommunityStore.h"

namespace lexitile {

// Starts the pushing thread, which makes its own outbox and store connections inside run.
CommunityPusher::CommunityPusher(std::filesystem::path outboxFile, CommunitySettings settings,
                                 Listener listener)
    : outboxFile_(std::move(outboxFile)),
      settings_(std::move(settings)),
      listener_(std::move(listener)),
      thread_([this] { run(); }) {}

CommunityPusher::~CommunityPusher() {
    {
        // Set under the lock and then notified, so a run asleep in either wait wakes, sees
        // stopping_ and returns; join then waits for any push in progress to end.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void CommunityPusher::wake() {
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
        // Clearing settled_ keeps waitUntilEmpty from returning on the state from before this
        // round was added.
        settled_ = false;
    }
    changed_.notify_all();
}

CommunityPushStatus CommunityPusher::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool CommunityPusher::waitUntilEmpty(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] {
        // True only once run has gone to sleep with nothing waiting and no problem; false when the
        // limit passes first.
        return settled_ && status_.waiting == 0 && status_.problem.empty();
    });
}

void CommunityPusher::publish(CommunityPushStatus status) {
    bool differs = false;
    {
        std::lock_guard lock(mutex_);
        // Every status wakes the waiters, but the listener hears only a change in count or
        // problem, and is called outside the lock.
        differs = status.waiting != status_.waiting || status.problem != status_.problem;
        status_ = status;
    }
    changed_.notify_all();
    if (differs && listener_)
        listener_(status);
}

void CommunityPusher::run() {
    CommunityOutbox outbox(outboxFile_);
    CommunityStore store(settings_);
    // A little jitter, so hosts cut off together do not all come back in the same second.
    Backoff wait(static_cast<double>(kFirstWait.count()), static_cast<double>(kLongestWait.count()),
                 0.1);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            // Cleared before the outbox is read, so a wake arriving during this pass stays set and
            // causes another pass rather than being lost.
            woken_ = false;
        }
        CommunityPushStatus status;
        std::optional<WaitingRound> next;
        if (auto why = outbox.open())
            status.problem = "The rounds waiting for the community server cannot be read: " + *why;
        else
            next = outbox.oldest();
        bool pushed = false;
        if (next) {
            if (!store.isOpen()) {
                if (auto why = store.open())
                    status.problem = *why;
            }
            if (status.problem.empty()) {
                // A season goes by name, start and id; a correction sends only the round; anything
                // else is pushed with its id.
                const std::optional<std::string> why =
                    next->seasonName
                        ? store.startSeason(*next->seasonName, next->round.startedUtc, next->id)
                    : next->correction ? store.correct(next->round)
                                       : store.push(next->id, next->round);
                if (why) {
                    status.problem = *why;
                    // The round stays waiting, so the same one is tried again after the backoff.
                    store.close();  // a fresh connection for the next try
                } else if (auto failed = outbox.remove(next->seq)) {
                    // Pushed but kept: the next try finds it on the server and moves on.
                    status.problem = *failed;
                } else {
                    pushed = true;
                }
            }
        }
        // Counted after any removal, so a pushed round is no longer included.
        status.waiting = outbox.count();
        publish(status);
        // After a success the backoff starts over and the next round is tried at once.
        if (pushed) {
            wait.reset();
            continue;
        }
        std::unique_lock lock(mutex_);
        if (!next && status.problem.empty()) {
            // Nothing waits: sleep until a round is added.
            settled_ = !woken_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return stopping_ || woken_; });
            continue;
        }
        // After a problem, waits the next backoff delay, which grows toward kLongestWait, cut
        // short by a wake or a stop.
        changed_.wait_for(lock, std::chrono::milliseconds(static_cast<long long>(wait.next())),
                          [this] { return stopping_ || woken_; });
    }
}

}  // namespace lexitile
