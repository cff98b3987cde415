#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "core/text/LegacyCodePages.h"
#include "engines/irc/FloodGate.h"
#include "engines/irc/IrcMessage.h"

namespace lexitile {

struct IrcConfig {
    std::string server;
    std::uint16_t port = 6667;
    bool tls = false;
    std::string nick = "Host";
    std::string channel = "#lexitile";
    std::string password;  // the server's, typed in when connecting; never kept on disk
};

// The chat-network side of the IRC world client, free of sockets so it can be tested and
// fuzzed on its own: it registers, joins, answers PING, paces what the host says, and keeps
// the transcript a chat window would show, in UTF-8. The socket owner feeds it what
// arrives and sends what it writes.
class IrcSession {
public:
    enum class State { Offline, Connecting, Registering, Joining, InChannel, Waiting, Failed };

    static constexpr std::size_t kMaxLines = 2000;
    static constexpr std::size_t kMaxQueued = 100;
    static constexpr double kFirstRetry = 1;
    static constexpr double kLastRetry = 60;

    explicit IrcSession(IrcConfig config = {});

    // Lines for the wire, each ending in CR LF.
    std::function<void(const std::string& line)> write;
    // Called whenever state(), statusText() or dropped() may have changed.
    std::function<void()> changed;
    // Called with each new transcript line (UTF-8).
    std::function<void(const std::string& line)> onLine;

    void setConfig(IrcConfig config);
    const IrcConfig& config() const { return config_; }

    // The socket is being opened.
    void connecting();
    // The socket is open: register.
    void connected();
    // Bytes as they arrive; complete lines are handled at once.
    void received(std::string_view bytes, double now);
    // The socket closed or failed; returns the pause before the next try (0: do not retry).
    double disconnected(const std::string& why);
    // The host closed the connection on purpose.
    void stopped();

    // The host says a UTF-8 text in the channel. It enters the transcript at once and
    // goes out as the flood gate allows; said out of the channel, it enters marked as waiting
    // and again, as said, when it goes out. False when there is nothing to send.
    bool say(std::string_view utf8, double now);
    // Sends what the flood gate allows now; returns seconds until the next queued line may
    // go, or a negative number when nothing waits.
    double pump(double now);

    // What the players' bytes that are not UTF-8 are read in from now on: the round's
    // language's code page.
    void readPlayersIn(LegacyCodePage page) { playersPage_ = page; }

    // Forgets every line still waiting to go out (the host's way out of a very long report).
    void clearQueue();

    State state() const { return state_; }
    std::string statusText() const;
    const std::string& nick() const { return nick_; }
    std::size_t queued() const { return queue_.size(); }
    // Signed in under another nick than the one asked for (taken, or changed by the server):
    // the players must message nick(), not config().nick.
    bool nickTaken() const;
    // Texts dropped from a full queue while offline, since the last connect.
    std::size_t dropped() const { return dropped_; }
    const std::deque<std::string>& lines() const { return lines_; }
    // The transcript as the card reads it: lines joined by CR LF.
    std::string allText() const;

private:
    void handle(const IrcMessage& message);
    void handlePrivmsg(const IrcMessage& message, bool notice);
    void send(const std::string& line);
    void append(std::string line);
    void nextNick();
    // Offline only the newest texts wait; older ones are counted as dropped.
    void trimQueue();
    void setState(State state, std::string detail = {});
    bool isChannel(const std::string& target) const;
    bool isMe(const std::string& nick) const;
    std::size_t pieceBytes() const;
    // A player's text for the transcript.
    std::string incoming(std::string_view bytes) const;

    // A line for the wire; a text said while out of the channel also carries its transcript
    // line, shown as said only when it goes out.
    struct Outgoing {
        std::string wire;
        std::string said;
    };

    IrcConfig config_;
    State state_ = State::Offline;
    std::string detail_;
    std::string nick_;
    std::size_t nickLength_ = 9;
    int nickTries_ = 0;
    std::size_t prefixLength_ = 0;  // ":nick!user@host " as the server relays us; 0 unknown
    std::string buffer_;
    bool signedIn_ = false;      // welcomed by the server on this connection
    bool lostSignedIn_ = false;  // the last connection had been welcomed before it was lost
    std::deque<Outgoing> queue_;
    std::size_t dropped_ = 0;
    FloodGate gate_;
    double retry_ = kFirstRetry;
    std::deque<std::string> lines_;
    LegacyCodePage playersPage_ = LegacyCodePage::Windows1252;
};

}  // namespace lexitile
