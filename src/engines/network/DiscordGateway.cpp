#include "engines/network/DiscordGateway.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QWebSocket>
#include <algorithm>

namespace lexitile {

namespace {
enum Op {
    Dispatch = 0,
    Heartbeat = 1,
    Identify = 2,
    Resume = 6,
    Reconnect = 7,
    InvalidSession = 9,
    Hello = 10,
    HeartbeatAck = 11
};

// Closing with 1000 or 1001 ends the session on Discord's side; any other code keeps it
// for a Resume.
constexpr quint16 kKeepSession = 4000;

const char* const kBadToken =
    "Discord refused the bot token. Paste it again from the developer portal.";
const char* const kIntentsRefused =
    "Discord refused what the bot asked to hear (its intents). Nothing privileged is needed: "
    "check the bot's settings in the developer portal.";
const char* const kRefused = "Discord refused the connection (close code %1).";
const char* const kAskedAgain = "Discord asked for a new connection";
const char* const kDeadLink = "no answer to the heartbeat";
const char* const kClosed = "closed by Discord, code %1";
// A socket cut without a close frame gives no reason of its own.
const char* const kCut = "the connection was cut";

}  // namespace

DiscordGateway::DiscordGateway() {
    heartbeat_.setSingleShot(true);
    retryTimer_.setSingleShot(true);
    QObject::connect(&heartbeat_, &QTimer::timeout, &context_, [this] { beat(); });
    QObject::connect(&retryTimer_, &QTimer::timeout, &context_, [this] {
        connectSocket(!sessionId_.isEmpty() && resumeUrl_.isValid() ? resumeUrl_ : url_);
    });
}

DiscordGateway::~DiscordGateway() {
    changed = nullptr;
    onDispatch = nullptr;
    if (socket_) {
        socket_->disconnect(&context_);
        socket_->abort();
    }
}

QUrl DiscordGateway::withQuery(const QUrl& url) const {
    QUrl out = url;
    QUrlQuery query;
    query.addQueryItem("v", "10");
    query.addQueryItem("encoding", "json");
    out.setQuery(query);
    return out;
}

void DiscordGateway::setState(State state, QString detail) {
    state_ = state;
    detail_ = std::move(detail);
    if (changed)
        changed();
}

void DiscordGateway::open(const QString& token, const QUrl& url) {
    retryTimer_.stop();
    dropSocket();
    token_ = token;
    url_ = url;
    resumeUrl_ = QUrl();
    sessionId_.clear();
    sequence_ = -1;
    retry_.reset();
    connectSocket(url_);
}

void DiscordGateway::close() {
    retryTimer_.stop();
    heartbeat_.stop();
    if (socket_) {
        socket_->disconnect(&context_);
        socket_->close(QWebSocketProtocol::CloseCodeNormal);
        // It says goodbye on its own; the gateway frees it at the next close or at the end.
        closing_ = std::move(socket_);
    }
    sessionId_.clear();
    sequence_ = -1;
    setState(State::Offline);
}

void DiscordGateway::dropSocket() {
    heartbeat_.stop();
    if (!socket_)
        return;
    socket_->disconnect(&context_);
    socket_->abort();
    // It may be inside one of its own signals: free it once that is over.
    socket_.release()->deleteLater();
}

void DiscordGateway::connectSocket(const QUrl& url) {
    dropSocket();
    socket_ = std::make_unique<QWebSocket>();
    QWebSocket* socket = socket_.get();
    QObject::connect(socket, &QWebSocket::textMessageReceived, &context_,
                     [this](const QString& text) { received(text); });
    QObject::connect(socket, &QWebSocket::disconnected, &context_,
                     [this, socket] { lost(socket->closeCode(), socket->closeReason()); });
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error),
                     &context_, [this, socket] {
                         if (socket->state() == QAbstractSocket::UnconnectedState)
                             lost(QWebSocketProtocol::CloseCodeAbnormalDisconnection,
                                  socket->errorString());
                     });
    acked_ = true;
    setState(State::Connecting);
    socket->open(withQuery(url));
}

void DiscordGateway::readWaiting() {
    // The socket's frames are read by Qt's event loop: let the network's events alone run.
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DiscordGateway::send(int op, const QJsonValue& data) {
    if (!socket_)
        return;
    const QJsonObject payload{{"op", op}, {"d", data}};
    socket_->sendTextMessage(
        QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
}

void DiscordGateway::identify() {
    ++identifies_;
    const QJsonObject properties{{"os", "linux"}, {"browser", "lexitile"}, {"device", "lexitile"}};
    send(Identify,
         QJsonObject{{"token", token_}, {"intents", kIntents}, {"properties", properties}});
}

void DiscordGateway::resume() {
    send(Resume, QJsonObject{{"token", token_},
                             {"session_id", sessionId_},
                             {"seq", sequence_ < 0 ? QJsonValue() : QJsonValue(sequence_)}});
}

void DiscordGateway::beat() {
    if (!socket_)
        return;
    if (!acked_) {
        // A beat went unanswered: the link is dead though the socket may not know it yet.
        lost(QWebSocketProtocol::CloseCodeAbnormalDisconnection, kDeadLink);
        return;
    }
    acked_ = false;
    send(Heartbeat, sequence_ < 0 ? QJsonValue() : QJsonValue(sequence_));
    heartbeat_.start(interval_);
}

void DiscordGateway::received(const QString& text) {
    const QJsonObject payload = QJsonDocument::fromJson(text.toUtf8()).object();
    const int op = payload.value("op").toInt(-1);
    const QJsonValue data = payload.value("d");
    switch (op) {
        case Hello: {
            interval_ = std::max(100, data.toObject().value("heartbeat_interval").toInt(41250));
            // The first beat at a random point of the interval, so bots that reconnect
            // together do not beat together.
            heartbeat_.start(
                static_cast<int>(interval_ * QRandomGenerator::global()->generateDouble()));
            setState(State::Identifying);
            if (!sessionId_.isEmpty())
                resume();
            else
                identify();
            break;
        }
        case HeartbeatAck:
            acked_ = true;
            break;
        case Heartbeat:
            // Discord asks for a beat now; it does not change when the next is due.
            send(Heartbeat, sequence_ < 0 ? QJsonValue() : QJsonValue(sequence_));
            break;
        case Reconnect:
            lost(kKeepSession, kAskedAgain, true);
            break;
        case InvalidSession:
            if (!data.toBool()) {
                sessionId_.clear();
                sequence_ = -1;
            }
            lost(kKeepSession, "the session was refused");
            break;
        case Dispatch: {
            if (payload.value("s").isDouble())
                sequence_ = payload.value("s").toInteger();
            const QString type = payload.value("t").toString();
            const QJsonObject d = data.toObject();
            if (type == "READY") {
                sessionId_ = d.value("session_id").toString();
                resumeUrl_ = QUrl(d.value("resume_gateway_url").toString());
                const QJsonObject user = d.value("user").toObject();
                userId_ = user.value("id").toString();
                userName_ = user.value("username").toString();
                applicationId_ = d.value("application").toObject().value("id").toString();
                retry_.reset();
                setState(State::Ready);
            } else if (type == "RESUMED") {
                ++resumes_;
                retry_.reset();
                setState(State::Ready);
            }
            if (onDispatch)
                onDispatch(type, d);
            break;
        }
        default:
            break;
    }
}

void DiscordGateway::lost(int code, const QString& why, bool atOnce) {
    if (state_ == State::Offline || state_ == State::Failed)
        return;
    dropSocket();
    if (code == 4004) {
        setState(State::Failed, kBadToken);
        return;
    }
    if (code == 4013 || code == 4014) {
        setState(State::Failed, kIntentsRefused);
        return;
    }
    if (code == 4010 || code == 4011 || code == 4012) {
        setState(State::Failed, QString(kRefused).arg(code));
        return;
    }
    // The session cannot be resumed after these: identify afresh. (A socket that ended with
    // no close frame reports 1000 too, so a plain close still tries to resume: Discord answers
    // a resume it cannot take with Invalid Session.)
    if (code == 4007 || code == 4009) {
        sessionId_.clear();
        sequence_ = -1;
    }
    const double pause = atOnce ? 0.0 : retry_.next();
    const bool byDiscord = code >= 4000 && code < 5000 && code != kKeepSession;
    setState(State::Waiting, byDiscord       ? QString(kClosed).arg(code)
                             : why.isEmpty() ? QString(kCut)
                                             : why);
    retryLater(pause);
}

void DiscordGateway::retryLater(double seconds) {
    retryTimer_.start(static_cast<int>(seconds * 1000));
}

}  // namespace lexitile
