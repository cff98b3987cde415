#pragma once

// A browser's side of the live page's server, for the tests: a raw socket that sends one
// request and reads the answer, or the event stream's events one by one.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <functional>
#include <memory>

namespace lexitile::test {

// Lets events run until `done` or `ms` pass; true when done.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

class LiveClient {
public:
    explicit LiveClient(quint16 port, int receiveBuffer = 0) {
        if (receiveBuffer > 0)
            socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, receiveBuffer);
        socket.connectToHost("127.0.0.1", port);
    }
    bool ask(const QByteArray& request) {
        if (!socket.waitForConnected(3000))
            return false;
        socket.write(request);
        return socket.waitForBytesWritten(3000);
    }
    bool stream() { return ask("GET /events HTTP/1.1\r\nHost: x\r\n\r\n"); }
    // Reads what has come; the events' data, parsed.
    void take() {
        received += socket.readAll();
        for (qsizetype end; (end = received.indexOf("\n\n", parsed)) >= 0; parsed = end + 2) {
            const QByteArray event = received.mid(parsed, end - parsed);
            if (const qsizetype data = event.indexOf("data: "); data >= 0)
                events.push_back(QJsonDocument::fromJson(event.mid(data + 6)).object());
        }
    }
    bool closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    QTcpSocket socket;
    QByteArray received;
    qsizetype parsed = 0;
    std::vector<QJsonObject> events;
};

}  // namespace lexitile::test
