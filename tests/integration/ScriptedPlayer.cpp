/*
 * Drives a test's IRC client over a Qt socket. join signs in and waits for the welcome reply
 * (001), then joins and waits for the end of the names list (366). read splits incoming bytes into
 * CR LF lines, answers PING and keeps every line, and heard picks the channel PRIVMSG texts out of
 * them. read runs only from the socket's readyRead signal, so lines are collected only as Qt
 * delivers that signal.
 */
#include "integration/ScriptedPlayer.h"

#include <algorithm>

#include "engines/irc/IrcMessage.h"
#include "integration/IrcServer.h"

namespace lexitile::test {

ScriptedPlayer::ScriptedPlayer(std::string nick, std::uint16_t port)
    : nick_(std::move(nick)), port_(port) {
    QObject::connect(&socket_, &QIODevice::readyRead, &socket_, [this] { read(); });
}

bool ScriptedPlayer::join(const std::string& channel) {
    // Lines from an earlier join are dropped so the 001 and 366 checks cannot match an older
    // session's replies, and abort discards any earlier connection.
    lines_.clear();
    socket_.abort();
    socket_.connectToHost(QHostAddress::LocalHost, port_);
    if (!socket_.waitForConnected(5000))
        return false;
    raw("NICK " + nick_ + "\r\nUSER p 0 * :player\r\n");
    auto seen = [this](const std::string& what) {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    if (!WaitUntil([&] { return seen(" 001 "); }))
        return false;
    raw("JOIN " + channel + "\r\n");
    return WaitUntil([&] { return seen(" 366 "); });  // end of the channel's names
}

void ScriptedPlayer::raw(const std::string& bytes) {
    socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket_.flush();
}

void ScriptedPlayer::read() {
    buffer_ += socket_.readAll().toStdString();
    // A partial line stays in buffer_ until a later read brings its CR LF.
    for (std::size_t end; (end = buffer_.find("\r\n")) != std::string::npos;) {
        const std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 2);
        // rfind at position 0 tests for a PING prefix, and the token after it is echoed back in
        // the PONG.
        if (line.rfind("PING ", 0) == 0)
            raw("PONG " + line.substr(5) + "\r\n");
        lines_.push_back(line);
    }
}

std::vector<std::string> ScriptedPlayer::heard() const {
    std::vector<std::string> texts;
    for (const auto& line : lines_) {
        const auto m = ParseIrcLine(line);
        // Only messages whose target starts with '#' count, so private messages to the nick are
        // left out.
        if (m && m->command == "PRIVMSG" && m->param(0).front() == '#')
            texts.push_back(m->param(1));
    }
    return texts;
}

}  // namespace lexitile::test
