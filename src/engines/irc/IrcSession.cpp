/*
 * Drives one IRC connection without a socket: the owner reports connecting, connected, received,
 * disconnected or stopped, and the session answers through write, changed and onLine. Incoming
 * lines go to handle, which moves state_ from Registering through Joining to InChannel and appends
 * transcript lines. What the host says enters queue_ through say, and pump drains it only while
 * InChannel and only as fast as gate_ allows. Queued lines outlast a lost connection, trimmed to
 * the newest kMaxQueued.
 */
#include "engines/irc/IrcSession.h"

#include <algorithm>
#include <cstdlib>

#include "core/text/CodePage.h"
#include "core/text/Lines.h"
#include "engines/irc/IrcText.h"

namespace lexitile {

namespace {
const char* const kUser = "lexitile";
const char* const kRealName = "Lexitile host";
const char* const kNotConnected = "Not connected";
const char* const kNickRefused = "The server refused the nick ";
const char* const kPasswordRefused = "The server refused the password.";
const char* const kBanned = "The server refuses this connection: ";
const char* const kCannotJoin = "Cannot join ";
const char* const kCouldNotConnect = "Could not connect: ";
const char* const kWasTaken = " was taken)";
// A text said while the players cannot hear it, as the host's chat shows it meanwhile.
const char* const kWaitingMark = " (waiting to go out)";

// No line from the server is this long; a peer that sends one without a line end is cut off
// rather than allowed to grow our memory.
constexpr std::size_t kMaxPending = 64 * 1024;
// ":" nick "!" user "@" host " " at the longest a server relays us, before we have seen it.
constexpr std::size_t kUnknownPrefix = 1 + 30 + 1 + 10 + 1 + 63 + 1;

// Nick and channel names compare without case, with the server's classic folding.
std::string fold(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // Only ASCII bytes change, so UTF-8 passes through; "Nick[1]" and "nick{1}" both fold to
        // "nick{1}".
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == '[')
            c = '{';
        else if (c == ']')
            c = '}';
        else if (c == '\\')
            c = '|';
        else if (c == '~')
            c = '^';
    }
    return out;
}

// "Connection refused" reads on after a colon as "connection refused"; "SSL ..." stays.
std::string continuing(std::string text) {
    // Only a capital followed by a small letter is lowered: "Connection refused" becomes
    // "connection refused", while "SSL error" keeps its capitals.
    if (text.size() >= 2 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'a' && text[1] <= 'z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// A server's text for the window: cleaned as a player's text is, kept in UTF-8.
std::string readable(std::string_view bytes) {
    return IncomingText(bytes);
}
}  // namespace

IrcSession::IrcSession(IrcConfig config) : config_(std::move(config)), nick_(config_.nick) {}

void IrcSession::setConfig(IrcConfig config) {
    config_ = std::move(config);
    nick_ = config_.nick;
    // The relayed prefix length belongs to the old connection and is learned again at the next
    // JOIN; the reconnect pause starts over, and only this method resets dropped_.
    prefixLength_ = 0;
    dropped_ = 0;
    retry_ = kFirstRetry;
    if (changed)
        changed();
}

void IrcSession::setState(State state, std::string detail) {
    state_ = state;
    detail_ = std::move(detail);
    if (changed)
        changed();
}

void IrcSession::connecting() {
    signedIn_ = false;
    setState(State::Connecting);
}

void IrcSession::connected() {
    // Each new socket starts with no partial line, a full burst, the asked-for nick and the
    // classic nine-byte nick limit until a 005 reply says otherwise.
    buffer_.clear();
    gate_.reset();
    nick_ = config_.nick;
    nickTries_ = 0;
    nickLength_ = 9;
    setState(State::Registering);
    // PASS is sent before NICK and USER, as registration expects.
    if (!config_.password.empty())
        send("PASS " + OutgoingText(config_.password));
    send("NICK " + nick_);
    send(std::string("USER ") + kUser + " 0 * :" + kRealName);
}

double IrcSession::disconnected(const std::string& why) {
    buffer_.clear();
    // A failed socket reports twice (the error, then the close); one retry is enough.
    if (state_ == State::Offline || state_ == State::Failed || state_ == State::Waiting)
        return 0;
    // statusText uses this to tell a lost session from a connect that never got in.
    lostSignedIn_ = signedIn_;
    signedIn_ = false;
    trimQueue();
    // The current pause is returned and the next one doubles: 1, 2, 4, 8, 16, 32, then 60 for
    // every later try, until a 001 reply or setConfig resets it.
    const double pause = retry_;
    retry_ = std::min(retry_ * 2, kLastRetry);
    setState(State::Waiting, why);
    return pause;
}

void IrcSession::stopped() {
    buffer_.clear();
    signedIn_ = false;
    setState(State::Offline);
}

void IrcSession::received(std::string_view bytes, double now) {
    buffer_.append(bytes);
    std::size_t start = 0;
    // Complete lines are handled in arrival order; a CR before the LF is cut off by ParseIrcLine.
    // Bytes after the last LF stay in buffer_ for the next call.
    for (std::size_t end; (end = buffer_.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line(buffer_.data() + start, end - start);
        if (auto message = ParseIrcLine(line))
            handle(*message);
    }
    buffer_.erase(0, start);
    // A tail over kMaxPending bytes with no LF is discarded whole.
    if (buffer_.size() > kMaxPending)
        buffer_.clear();
    // Pumping after handling lets queued lines leave as soon as a JOIN has moved the state to
    // InChannel.
    pump(now);
}

void IrcSession::send(const std::string& line) {
    if (write)
        write(line + "\r\n");
}

bool IrcSession::isChannel(const std::string& target) const {
    return fold(target) == fold(config_.channel);
}

bool IrcSession::isMe(const std::string& nick) const {
    return fold(nick) == fold(nick_);
}

void IrcSession::nextNick() {
    ++nickTries_;
    const std::string& base = config_.nick;
    // With base "Host" and nickLength_ 9, room is 5: tries 1 to 5 give "Host_" to "Host_____"; try
    // 6 gives "Host____1" and try 16 "Host___11", the digits replacing the tail.
    const std::size_t room = nickLength_ > base.size() ? nickLength_ - base.size() : 0;
    const std::size_t tries = static_cast<std::size_t>(nickTries_);
    if (tries <= room) {
        nick_ = base + std::string(tries, '_');
        return;
    }
    const std::string longest = (base + std::string(room, '_')).substr(0, nickLength_);
    const std::string digits = std::to_string(tries - room);
    nick_ = longest.substr(0, longest.size() > digits.size() ? longest.size() - digits.size() : 0) +
            digits;
}

void IrcSession::handle(const IrcMessage& m) {
    const std::string& c = m.command;
    if (c == "PING") {
        send("PONG :" + m.param(0));
    } else if (c == "001") {
        // The 001 reply's first parameter is the nick actually registered, which may differ from
        // the one asked for; success also resets the reconnect pause.
        if (!m.param(0).empty())
            nick_ = m.param(0);
        signedIn_ = true;
        retry_ = kFirstRetry;
        setState(State::Joining);
        send("JOIN " + config_.channel);
    } else if (c == "005") {
        // Tokens sit between the target nick (first) and the trailing text (last), so both ends
        // are skipped; a NICKLEN outside 1..1000, or with no digits (strtol gives 0), is ignored.
        for (std::size_t i = 1; i + 1 < m.params.size(); ++i) {
            if (m.params[i].rfind("NICKLEN=", 0) == 0) {
                const long n = std::strtol(m.params[i].c_str() + 8, nullptr, 10);
                if (n >= 1 && n <= 1000)
                    nickLength_ = static_cast<std::size_t>(n);
            }
        }
    } else if (c == "433" || c == "436" || c == "437") {
        // Nick-in-use replies only matter while registering; after sign-in they leave nick_ as it
        // is.
        if (state_ == State::Registering) {
            nextNick();
            send("NICK " + nick_);
            if (changed)
                changed();
        }
    } else if (c == "432") {
        // An erroneous nick is not retried: registration stops as Failed with the server's reason,
        // the last parameter.
        setState(State::Failed, kNickRefused + readable(nick_) + ": " +
                                    readable(m.params.empty() ? "" : m.params.back()));
    } else if (c == "464") {
        setState(State::Failed, kPasswordRefused);
    } else if (c == "465") {
        setState(State::Failed, kBanned + readable(m.params.empty() ? "" : m.params.back()));
    } else if (c == "403" || c == "405" || c == "471" || c == "473" || c == "474" || c == "475") {
        // These errors name the channel as the second parameter; an error about another channel is
        // ignored.
        if (isChannel(m.param(1))) {
            setState(State::Failed,
                     kCannotJoin + readable(config_.channel) + ": " + readable(m.params.back()));
        }
    } else if (c == "JOIN") {
        if (!isChannel(m.param(0)))
            return;
        if (isMe(m.nick())) {
            // The prefix excludes the ':' and the space after it, hence + 2; pieceBytes sizes each
            // PRIVMSG by this.
            prefixLength_ = m.prefix.size() + 2;
            append("* Now talking in " + incoming(config_.channel));
            setState(State::InChannel);
        } else {
            append("* " + incoming(m.nick()) + " has joined " + incoming(config_.channel));
        }
    } else if (c == "PART") {
        if (isChannel(m.param(0)) && !isMe(m.nick())) {
            append("* " + incoming(m.nick()) + " has left " + incoming(config_.channel));
        }
    } else if (c == "QUIT") {
        // QUIT names no channel, so every quit the server relays is shown.
        append("* " + incoming(m.nick()) + " has quit (" + incoming(m.param(0)) + ")");
    } else if (c == "NICK") {
        const std::string from = m.nick();
        const bool me = isMe(from);
        if (me)
            nick_ = m.param(0);
        append("* " + incoming(from) + " is now known as " + incoming(m.param(0)));
        if (me && changed)
            changed();
    } else if (c == "KICK") {
        if (!isChannel(m.param(0)))
            return;
        append("* " + incoming(m.param(1)) + " was kicked by " + incoming(m.nick()) + " (" +
               incoming(m.param(2)) + ")");
        // When we are the one kicked, the session rejoins at once and goes back to Joining, so
        // queued lines wait until the JOIN returns.
        if (isMe(m.param(1))) {
            setState(State::Joining);
            send("JOIN " + config_.channel);
        }
    } else if (c == "PRIVMSG" || c == "NOTICE") {
        handlePrivmsg(m, c == "NOTICE");
    } else if (c == "ERROR") {
        append("* " + incoming(m.param(0)));
    }
}

void IrcSession::handlePrivmsg(const IrcMessage& m, bool notice) {
    const std::string target = m.param(0);
    std::string text(WithoutCutMark(m.param(1)));
    const std::string from = incoming(m.nick());
    if (notice) {
        append("-" + from + "- " + incoming(text));
        return;
    }
    if (!text.empty() && text.front() == '\x01') {
        // Client-to-client requests; only an action is shown, as chat windows show it.
        text.erase(0, 1);
        if (!text.empty() && text.back() == '\x01')
            text.pop_back();
        if (text.rfind("ACTION ", 0) == 0 && (isChannel(target) || isMe(target))) {
            append("* " + from + " " + incoming(text.substr(7)));
        }
        return;
    }
    // A private message to our nick is shown apart from channel chat; any other target is dropped.
    if (isChannel(target)) {
        append(from + ": " + incoming(text));
    } else if (isMe(target)) {
        append("ESP from " + from + ": " + incoming(text));
    }
}

std::string IrcSession::incoming(std::string_view bytes) const {
    return IncomingText(bytes, playersPage_);
}

std::size_t IrcSession::pieceBytes() const {
    const std::size_t prefix = prefixLength_ ? prefixLength_ : kUnknownPrefix;
    const std::size_t fixed = prefix + 8 + config_.channel.size() + 2 + 2;  // PRIVMSG, " :", CR LF
    // The relayed PRIVMSG must fit IRC's 512-byte line. With a known prefix of 40 and "#lexitile"
    // (9), fixed is 40 + 8 + 9 + 2 + 2 = 61, leaving 451 bytes; an unknown prefix counts as 107
    // bytes; the floor is 16.
    return fixed < 512 - 16 ? 512 - fixed : 16;
}

bool IrcSession::say(std::string_view utf8, double now) {
    if (utf8.empty())
        return false;
    const std::string wire = OutgoingText(utf8);
    if (wire.empty())
        return false;
    const bool heard = state_ == State::InChannel;
    const std::string& line = wire;
    append(IncomingText(nick_) + ": " + line + (heard ? "" : kWaitingMark));
    // Only the first piece carries the said text, so a text cut into pieces is shown once, as
    // said, when that piece goes out.
    std::string said = heard ? std::string() : line;
    for (const auto& piece : SplitForWire(wire, pieceBytes())) {
        queue_.push_back({"PRIVMSG " + config_.channel + " :" + piece, std::move(said)});
        said.clear();
    }
    // pump sends nothing out of the channel, so the trim and change notice happen here.
    if (!heard) {
        trimQueue();
        if (changed)
            changed();
    }
    pump(now);
    return true;
}

double IrcSession::pump(double now) {
    // Offline the queue waits; joining the channel again sends it.
    if (state_ != State::InChannel)
        return -1;
    const std::size_t before = queue_.size();
    // Each sent line spends one unit of the gate; the first refusal stops the loop, so order is
    // kept.
    while (!queue_.empty() && gate_.maySend(now)) {
        Outgoing out = std::move(queue_.front());
        queue_.pop_front();
        send(out.wire);
        gate_.sent(now);
        if (!out.said.empty())
            append(IncomingText(nick_) + ": " + out.said);
    }
    if (queue_.size() != before && changed)
        changed();
    return queue_.empty() ? -1 : gate_.wait(now);
}

void IrcSession::trimQueue() {
    // The oldest lines go first, each counted in dropped_.
    while (queue_.size() > kMaxQueued) {
        queue_.pop_front();
        ++dropped_;
    }
}

void IrcSession::clearQueue() {
    queue_.clear();
    if (changed)
        changed();
}

void IrcSession::append(std::string line) {
    lines_.push_back(std::move(line));
    if (lines_.size() > kMaxLines)
        lines_.pop_front();
    if (onLine)
        onLine(lines_.back());
}

bool IrcSession::nickTaken() const {
    // A nick that differs only in folding, such as "host" for "Host", does not count as taken.
    return signedIn_ && fold(nick_) != fold(config_.nick);
}

std::string IrcSession::allText() const {
    return JoinCrLf(lines_);
}

std::string IrcSession::statusText() const {
    std::string text;
    switch (state_) {
        case State::Offline:
            text = kNotConnected;
            break;
        case State::Connecting:
            text = "Connecting to " + config_.server + ":" + std::to_string(config_.port) +
                   (config_.tls ? " with TLS..." : "...");
            break;
        case State::Registering:
            text = "Signing in as " + nick_ + "...";
            break;
        case State::Joining:
            text = "Joining " + config_.channel + "...";
            break;
        case State::InChannel:
            text = "In " + config_.channel + " as " + nick_;
            if (nickTaken())
                text += " (" + config_.nick + kWasTaken;
            break;
        case State::Waiting:
            // Nothing was lost when the server never let us in.
            text = lostSignedIn_ ? "Connection lost (" + detail_ + ")"
                                 : kCouldNotConnect + continuing(detail_);
            text += "; trying again soon";
            break;
        case State::Failed:
            text = detail_;
            break;
    }
    // The waiting and dropped counts are added in every state, so they show while offline too.
    if (!queue_.empty())
        text += "; " + std::to_string(queue_.size()) + " lines waiting to go out";
    if (dropped_ > 0) {
        text += "; " + std::to_string(dropped_) + " older lines were dropped while offline";
    }
    return text;
}

}  // namespace lexitile
