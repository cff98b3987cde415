#pragma once

// The live page's server itself, on the server's own thread: it listens, keeps at most so
// many connections (a newcomer past the cap closes the one that has been quiet longest),
// and writes each new state of the card to every stream open. See LiveServer for the card's
// side of it.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <functional>
#include <list>

#include "engines/network/LiveConnection.h"
#include "engines/network/LiveFiles.h"

class QTcpServer;

namespace lexitile {

class LiveListener : public QObject {
public:
    struct Limits {
        int connections = 200;
        LiveConnection::Limits each;
        int keepAliveMilliseconds = 20000;  // a comment on every stream, so a dead one shows
    };
    // What came of listen(): the port listened on, or why not (0 and the reason).
    using Listened = std::function<void(quint16 port, const QString& problem)>;

    explicit LiveListener(Limits limits);
    ~LiveListener() override;

    void listen(const QHostAddress& address, quint16 port, const Listened& listened);
    // Stops listening and ends every connection.
    void close();
    void putFile(const QByteArray& path, LiveFiles::File file);
    void publish(const QByteArray& state);

    int connectionCount() const { return static_cast<int>(connections_.size()); }

private:
    void accept();
    void ended(LiveConnection* connection);
    void sendAll(const QByteArray& event);

    Limits limits_;
    QTcpServer* server_ = nullptr;
    LiveFiles files_;
    std::list<LiveConnection*> connections_;
    QTimer keepAlive_{this};  // a child, so it moves to the server's thread with it
};

}  // namespace lexitile
