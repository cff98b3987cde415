#pragma once

// One browser's connection to the live page's server: it reads one request (at most a few
// kilobytes, within a few seconds), answers it from the files the server holds, and either
// closes, or stays open as an event stream to which every new state of the card is written.
// Only GET and HEAD are answered: nothing a browser sends can change the game.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QTcpSocket;

namespace lexitile {

class LiveFiles;

class LiveConnection : public QObject {
public:
    struct Limits {
        qint64 requestBytes = 8 * 1024;    // a request's head; a longer one is refused
        int requestMilliseconds = 10000;   // to send it whole
        qint64 backlogBytes = 256 * 1024;  // written but not yet taken by a stream's reader
    };

    // Takes the socket over (it becomes this connection's child). `files` is the server's and
    // outlives the connection; `closed` is called once, when the connection has ended.
    LiveConnection(QTcpSocket* socket, const LiveFiles& files, Limits limits,
                   std::function<void(LiveConnection*)> closed);
    ~LiveConnection() override;

    bool streaming() const { return streaming_; }
    // Milliseconds since the browser last sent anything.
    qint64 quietFor() const { return heard_.elapsed(); }
    // An event of the stream (already framed); a reader too far behind is dropped.
    void send(const QByteArray& event);
    // Ends the connection now.
    void drop();

private:
    void read();
    void answer(const QByteArray& head);
    void respond(int status, const QByteArray& reason, const QByteArray& type,
                 const QByteArray& body, bool headOnly);
    void startStream(bool headOnly);
    void finish();

    QTcpSocket* socket_;
    const LiveFiles& files_;
    Limits limits_;
    std::function<void(LiveConnection*)> closed_;
    QByteArray request_;
    QElapsedTimer heard_;
    QTimer deadline_{this};
    bool streaming_ = false;
    bool answered_ = false;
    bool ended_ = false;
};

}  // namespace lexitile
