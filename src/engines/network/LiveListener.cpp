// The live page's server on its own thread: see LiveListener.h.
#include "engines/network/LiveListener.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

namespace lexitile {

LiveListener::LiveListener(Limits limits) : limits_(limits) {
    keepAlive_.setInterval(limits_.keepAliveMilliseconds);
    connect(&keepAlive_, &QTimer::timeout, this, [this] { sendAll(": still here\n\n"); });
}

LiveListener::~LiveListener() {
    close();
}

void LiveListener::listen(const QHostAddress& address, quint16 port, const Listened& listened) {
    close();
    server_ = new QTcpServer(this);
    connect(server_, &QTcpServer::newConnection, this, [this] { accept(); });
    if (!server_->listen(address, port)) {
        const QString problem = server_->errorString();
        delete server_;
        server_ = nullptr;
        listened(0, problem);
        return;
    }
    keepAlive_.start();
    listened(server_->serverPort(), QString());
}

void LiveListener::close() {
    keepAlive_.stop();
    delete server_;
    server_ = nullptr;
    // Each one's end removes it from the list.
    while (!connections_.empty())
        connections_.front()->drop();
}

void LiveListener::putFile(const QByteArray& path, LiveFiles::File file) {
    files_.put(path, std::move(file));
}

void LiveListener::publish(const QByteArray& state) {
    if (state == files_.state)
        return;
    files_.state = state;
    sendAll("data: " + state + "\n\n");
}

void LiveListener::sendAll(const QByteArray& event) {
    // A connection dropped while it is written to leaves the list: walk a copy.
    const std::list<LiveConnection*> all = connections_;
    for (LiveConnection* connection : all)
        connection->send(event);
}

void LiveListener::accept() {
    while (QTcpSocket* socket = server_ ? server_->nextPendingConnection() : nullptr) {
        if (static_cast<int>(connections_.size()) >= limits_.connections) {
            // The one quiet longest goes: an old stream, or a request never finished.
            const auto quietest = std::max_element(
                connections_.begin(), connections_.end(),
                [](LiveConnection* a, LiveConnection* b) { return a->quietFor() < b->quietFor(); });
            (*quietest)->drop();
        }
        connections_.push_back(new LiveConnection(socket, files_, limits_.each,
                                                  [this](LiveConnection* c) { ended(c); }));
    }
}

void LiveListener::ended(LiveConnection* connection) {
    connections_.remove(connection);
    connection->deleteLater();
}

}  // namespace lexitile
