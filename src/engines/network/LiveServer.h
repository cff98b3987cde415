#pragma once

// The live page's server as the card sees it: a thread of its own runs the listener, and
// every call here only hands work over to that thread and returns at once, so the card never
// waits for a viewer, however many there are and however slow. What came of listening is
// told back through `listened`, on the thread that made the server.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QThread>
#include <functional>

#include "engines/network/LiveListener.h"

namespace lexitile {

class LiveServer : public QObject {
public:
    // The port listened on, or 0 and why not.
    using Listened = std::function<void(quint16 port, const QString& problem)>;

    explicit LiveServer(LiveListener::Limits limits = {}, QObject* parent = nullptr);
    ~LiveServer() override;

    void listen(const QHostAddress& address, quint16 port, Listened listened);
    void close();
    // A file of the page, served at `path` ("/", "/live.js").
    void putFile(const QByteArray& path, const QByteArray& type, const QByteArray& body);
    // The card's new state, sent to every page open (an unchanged one is not sent again).
    void publish(const QByteArray& state);

private:
    QThread thread_;
    LiveListener* listener_;  // lives on thread_
};

}  // namespace lexitile
