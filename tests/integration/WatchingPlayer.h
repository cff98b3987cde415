#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lexitile::test {

// A player on a thread of its own, so that it hears the channel when the server sends, not
// when the host's event loop lets a socket be read: it notes the moment each channel line
// arrives, and can answer one line the moment it arrives.
class WatchingPlayer {
public:
    using Moment = std::chrono::steady_clock::time_point;
    struct Heard {
        std::string text;
        Moment at;
    };

    // On hearing trigger in the channel, sends answer to the nick to, once.
    struct Answer {
        std::string trigger;
        std::string to;
        std::string answer;
    };

    WatchingPlayer(std::string nick, std::uint16_t port, Answer answer = {});
    ~WatchingPlayer();

    // Signs in and joins the channel; false when the server did not let it within a while.
    bool join(const std::string& channel = "#lexitile");
    // The channel texts heard so far, oldest first.
    std::vector<Heard> heard() const;

private:
    void run(std::string channel);
    bool send(const std::string& bytes);

    std::string nick_;
    std::uint16_t port_;
    Answer answer_;
    int socket_ = -1;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> joined_{false};
    std::atomic<bool> failed_{false};
    mutable std::mutex mutex_;
    std::vector<Heard> heard_;
};

}  // namespace lexitile::test
