// The live page's server as the card sees it: see LiveServer.h.
#include "engines/network/LiveServer.h"

namespace lexitile {

LiveServer::LiveServer(LiveListener::Limits limits, QObject* parent)
    : QObject(parent), listener_(new LiveListener(limits)) {
    thread_.setObjectName("LivePageServer");
    listener_->moveToThread(&thread_);
    thread_.start();
}

LiveServer::~LiveServer() {
    // The listener and its sockets end on their own thread, before it stops.
    QMetaObject::invokeMethod(
        listener_, [listener = listener_] { delete listener; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void LiveServer::listen(const QHostAddress& address, quint16 port, Listened listened) {
    QMetaObject::invokeMethod(listener_, [this, address, port, listened] {
        // This server outlives its listener (its end waits for the listener's); an answer
        // still on its way when this server goes is dropped with it.
        listener_->listen(address, port, [this, listened](quint16 on, const QString& problem) {
            QMetaObject::invokeMethod(this, [listened, on, problem] { listened(on, problem); });
        });
    });
}

void LiveServer::close() {
    QMetaObject::invokeMethod(listener_, [this] { listener_->close(); });
}

void LiveServer::putFile(const QByteArray& path, const QByteArray& type, const QByteArray& body) {
    QMetaObject::invokeMethod(listener_, [this, path, type, body] {
        listener_->putFile(path, {type, body});
    });
}

void LiveServer::publish(const QByteArray& state) {
    QMetaObject::invokeMethod(listener_, [this, state] { listener_->publish(state); });
}

}  // namespace lexitile
