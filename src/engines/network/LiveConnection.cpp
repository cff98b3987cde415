// One browser's connection to the live page's server: see LiveConnection.h.
#include "engines/network/LiveConnection.h"

#include <QTcpSocket>

#include "engines/network/LiveFiles.h"

namespace lexitile {

namespace {
// Every answer says the same about where it may be used and kept: nowhere else, not at all.
// The page runs only its own script and style, and speaks only to this server.
const QByteArray kCommonHeaders =
    "Cache-Control: no-store\r\n"
    "X-Content-Type-Options: nosniff\r\n"
    "Referrer-Policy: no-referrer\r\n"
    "Content-Security-Policy: default-src 'none'; script-src 'self'; style-src 'self'; "
    "connect-src 'self'; img-src 'self' data:; base-uri 'none'; form-action 'none'; "
    "frame-ancestors *\r\n";
// How long a browser waits before it tries the stream again, the card gone.
const QByteArray kRetry = "retry: 2000\n\n";
const QByteArray kTextPlain = "text/plain; charset=utf-8";
}  // namespace

LiveConnection::LiveConnection(QTcpSocket* socket, const LiveFiles& files, Limits limits,
                               std::function<void(LiveConnection*)> closed)
    : socket_(socket), files_(files), limits_(limits), closed_(std::move(closed)) {
    socket_->setParent(this);
    // The kernel keeps little for a reader who does not read: what waits is counted here.
    socket_->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
    heard_.start();
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { drop(); });
    deadline_.start(limits_.requestMilliseconds);
    connect(socket_, &QTcpSocket::readyRead, this, [this] { read(); });
    connect(socket_, &QTcpSocket::disconnected, this, [this] { finish(); });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this] { finish(); });
    connect(socket_, &QTcpSocket::bytesWritten, this, [this] {
        if (answered_ && !streaming_ && socket_->bytesToWrite() == 0)
            socket_->disconnectFromHost();
    });
    if (socket_->bytesAvailable() > 0)
        read();
}

LiveConnection::~LiveConnection() {
    socket_->disconnect(this);
    socket_->abort();
}

void LiveConnection::read() {
    if (ended_)
        return;
    heard_.restart();
    if (answered_) {
        // Nothing more is asked on a stream or after an answer: what comes is thrown away.
        socket_->readAll();
        return;
    }
    request_ += socket_->read(limits_.requestBytes + 1 - request_.size());
    const qsizetype end = request_.indexOf("\r\n\r\n");
    if (end < 0) {
        if (request_.size() > limits_.requestBytes)
            respond(431, "Request Header Fields Too Large", kTextPlain, "Too large\n", false);
        return;
    }
    answer(request_.left(end));
}

void LiveConnection::answer(const QByteArray& head) {
    deadline_.stop();
    const QByteArray line =
        head.left(head.indexOf("\r\n") < 0 ? head.size() : head.indexOf("\r\n"));
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/1.")) {
        respond(400, "Bad Request", kTextPlain, "Bad request\n", false);
        return;
    }
    const QByteArray& method = parts[0];
    const bool headOnly = method == "HEAD";
    if (method != "GET" && !headOnly) {
        respond(405, "Method Not Allowed", kTextPlain, "Only GET\n", false);
        return;
    }
    // The query (?overlay=1&scale=2) is the page's own business.
    QByteArray path = parts[1];
    if (const qsizetype query = path.indexOf('?'); query >= 0)
        path.truncate(query);
    if (path == "/events") {
        startStream(headOnly);
        return;
    }
    if (path == "/state") {
        respond(200, "OK", "application/json", files_.state.isEmpty() ? "{}" : files_.state,
                headOnly);
        return;
    }
    if (const LiveFiles::File* file = files_.find(path)) {
        respond(200, "OK", file->type, file->body, headOnly);
        return;
    }
    respond(404, "Not Found", kTextPlain, "Not found\n", headOnly);
}

void LiveConnection::respond(int status, const QByteArray& reason, const QByteArray& type,
                             const QByteArray& body, bool headOnly) {
    answered_ = true;
    deadline_.stop();
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    out += "Content-Type: " + type + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (status == 405)
        out += "Allow: GET, HEAD\r\n";
    out += kCommonHeaders;
    out += "Connection: close\r\n\r\n";
    if (!headOnly)
        out += body;
    socket_->write(out);
}

void LiveConnection::startStream(bool headOnly) {
    answered_ = true;
    QByteArray out =
        "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream; charset=utf-8\r\n" + kCommonHeaders;
    if (headOnly) {
        socket_->write(out + "Content-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    streaming_ = true;
    out += "Connection: keep-alive\r\n\r\n" + kRetry;
    if (!files_.state.isEmpty())
        out += "data: " + files_.state + "\n\n";
    socket_->write(out);
}

void LiveConnection::send(const QByteArray& event) {
    if (!streaming_ || ended_)
        return;
    // A reader still this far behind with what came before is not reading: it is let go,
    // and only it.
    if (socket_->bytesToWrite() > limits_.backlogBytes) {
        drop();
        return;
    }
    socket_->write(event);
}

void LiveConnection::drop() {
    if (ended_)
        return;
    socket_->abort();
    finish();
}

void LiveConnection::finish() {
    if (ended_)
        return;
    ended_ = true;
    deadline_.stop();
    if (closed_)
        closed_(this);
}

}  // namespace lexitile
