#pragma once

#include <QTcpSocket>
#include <string>
#include <vector>

namespace lexitile::test {

// A player at a plain IRC connection, typed by the test: raw lines out, every line in kept.
class ScriptedPlayer {
public:
    ScriptedPlayer(std::string nick, std::uint16_t port);

    // Signs in and joins the channel; false when the server did not let it.
    bool join(const std::string& channel = "#lexitile");
    // Sends raw bytes as they are (the test adds CR LF where it wants one) and pushes them out.
    void raw(const std::string& bytes);
    void esp(const std::string& to, const std::string& text) {
        raw("PRIVMSG " + to + " :" + text + "\r\n");
    }

    // The texts of channel messages received, oldest first.
    std::vector<std::string> heard() const;
    bool connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }

private:
    void read();

    std::string nick_;
    std::uint16_t port_;
    QTcpSocket socket_;
    std::string buffer_;
    std::vector<std::string> lines_;
};

}  // namespace lexitile::test
