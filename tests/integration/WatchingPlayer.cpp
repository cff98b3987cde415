/*
 * Runs a test's IRC client on its own thread with POSIX sockets. join connects, starts run, and
 * polls atomic flags for up to 10 seconds until run sees the end of the names list or fails. run
 * parses CR LF lines, answers PING, joins after the welcome reply, stamps each channel PRIVMSG
 * with its arrival time and may send one scripted answer. heard_ is shared with the caller under
 * mutex_.
 */
#include "integration/WatchingPlayer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engines/irc/IrcMessage.h"

namespace lexitile::test {

WatchingPlayer::WatchingPlayer(std::string nick, std::uint16_t port, Answer answer)
    : nick_(std::move(nick)), port_(port), answer_(std::move(answer)) {}

WatchingPlayer::~WatchingPlayer() {
    // run checks stop_ at the top of each loop, and poll waits at most 50 ms, so the thread ends
    // soon after this is set.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    // The socket is closed only after the thread has ended, so run never uses a closed descriptor.
    if (socket_ >= 0)
        ::close(socket_);
}

bool WatchingPlayer::join(const std::string& channel) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port_);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ < 0 ||
        ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return false;
    }
    // channel is copied into the lambda because the caller's string may be gone before run reads
    // it.
    thread_ = std::thread([this, channel] { run(channel); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // This polls every 5 ms, and failed_ ends the wait early when run could not send or the server
    // closed the connection.
    while (!joined_ && !failed_ && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return joined_;
}

std::vector<WatchingPlayer::Heard> WatchingPlayer::heard() const {
    std::lock_guard lock(mutex_);
    return heard_;
}

bool WatchingPlayer::send(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // send may write fewer bytes than asked, so the loop resumes at done. MSG_NOSIGNAL makes a
        // closed peer give an error instead of raising SIGPIPE.
        const ssize_t n = ::send(socket_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void WatchingPlayer::run(std::string channel) {
    if (!send("NICK " + nick_ + "\r\nUSER p 0 * :player\r\n")) {
        failed_ = true;
        return;
    }
    // An empty trigger means no answer is wanted, so it counts as already answered.
    bool answered = answer_.trigger.empty();
    std::string buffer;
    char chunk[4096];
    while (!stop_) {
        pollfd ready{socket_, POLLIN, 0};
        // The 50 ms timeout lets the loop see stop_ even when the server is silent; a poll error
        // is simply retried.
        if (::poll(&ready, 1, 50) <= 0)
            continue;
        const ssize_t n = ::recv(socket_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            failed_ = true;
            return;
        }
        // The time is taken once per recv, so every line in the same chunk shares that arrival
        // time.
        const Moment at = std::chrono::steady_clock::now();
        buffer.append(chunk, static_cast<std::size_t>(n));
        for (std::size_t end; (end = buffer.find("\r\n")) != std::string::npos;) {
            const std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 2);
            const auto message = ParseIrcLine(line);
            if (!message)
                continue;
            if (message->command == "PING") {
                send("PONG :" + message->param(0) + "\r\n");
            } else if (message->command == "001") {
                send("JOIN " + channel + "\r\n");
            } else if (message->command == "366") {  // end of the channel's names
                joined_ = true;
            } else if (message->command == "PRIVMSG" && message->param(0) == channel) {
                const std::string text = message->param(1);
                // The answer goes out the moment the trigger arrives, before the line is stored,
                // and only for the first match.
                if (!answered && text == answer_.trigger) {
                    answered = true;
                    send("PRIVMSG " + answer_.to + " :" + answer_.answer + "\r\n");
                }
                std::lock_guard lock(mutex_);
                heard_.push_back({text, at});
            }
        }
    }
}

}  // namespace lexitile::test
