/*
 * Joins an IrcSession to a QSslSocket and two single-shot timers so the card's world calls drive
 * an IRC channel. Bytes read from the socket go to session_.received, and each session_.pump
 * returns how long until it next wants to run, which pumpTimer_ waits out. When the connection is
 * lost, the session names a pause, and retryTimer_ opens a fresh socket after it. Every socket and
 * timer signal is wired to context_, so disconnecting a socket from context_ cuts all of its
 * callbacks before it is freed. The session talks back through write, changed and onLine.
 */
#include "engines/network/IrcWorld.h"

#include <QSslConfiguration>
#include <QSslSocket>

#include "core/text/CodePage.h"
#include "engines/irc/IrcText.h"

namespace lexitile {

namespace {
const char* const kQuit = "QUIT :Lexitile closed\r\n";
}

// now() counts seconds from here; both timers fire once per start and are restarted by
// schedulePump and lost.
IrcWorld::IrcWorld() {
    clock_.start();
    pumpTimer_.setSingleShot(true);
    retryTimer_.setSingleShot(true);
    QObject::connect(&pumpTimer_, &QTimer::timeout, &context_,
                     [this] { schedulePump(session_.pump(now())); });
    QObject::connect(&retryTimer_, &QTimer::timeout, &context_, [this] { openSocket(); });

    // With no socket the session's line is silently dropped.
    session_.write = [this](const std::string& line) {
        if (!socket_)
            return;
        socket_->write(line.data(), static_cast<qint64>(line.size()));
        socket_->flush();
    };
    // A session that has given up aborts a socket still open, so no further reads reach it.
    session_.changed = [this] {
        if (session_.state() == IrcSession::State::Failed && socket_ &&
            socket_->state() != QAbstractSocket::UnconnectedState) {
            socket_->abort();
        }
        if (changed)
            changed();
    };
    session_.onLine = [this](const std::string& line) {
        if (onLine)
            onLine(line);
    };
}

// The session's hooks are cleared first so the goodbye and teardown cannot write through them or
// call changed on an object being destroyed.
IrcWorld::~IrcWorld() {
    session_.changed = nullptr;
    session_.write = nullptr;
    sayGoodbye();
    dropSocket();
}

void IrcWorld::sayGoodbye() {
    if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState)
        return;
    socket_->write(kQuit);
    socket_->flush();
}

void IrcWorld::dropSocket() {
    if (!socket_)
        return;
    // Cutting the connections before abort keeps the abort's disconnected or error signal from
    // reaching lost() and starting a retry.
    socket_->disconnect(&context_);
    socket_->abort();
    socket_.reset();
}

double IrcWorld::now() const {
    return static_cast<double>(clock_.elapsed()) / 1000.0;
}

void IrcWorld::addCaCertificates(const QList<QSslCertificate>& certificates) {
    extraCas_ += certificates;
}

// The session is reset and given the new config before openSocket, which reads the server, port
// and tls flag from session_.config().
void IrcWorld::connectTo(const IrcConfig& config) {
    retryTimer_.stop();
    dropSocket();
    session_.stopped();
    session_.setConfig(config);
    openSocket();
}

void IrcWorld::disconnectFromServer() {
    retryTimer_.stop();
    pumpTimer_.stop();
    session_.stopped();
    if (!socket_)
        return;
    socket_->disconnect(&context_);
    sayGoodbye();
    if (socket_->state() == QAbstractSocket::ConnectedState) {
        socket_->disconnectFromHost();
    } else {
        socket_->abort();
    }
    // The old socket finishes its goodbye on its own and is then freed.
    QSslSocket* old = socket_.release();
    QObject::connect(old, &QAbstractSocket::disconnected, old, &QObject::deleteLater);
    // A socket already unconnected will never emit disconnected, so it is queued for deletion now.
    if (old->state() == QAbstractSocket::UnconnectedState)
        old->deleteLater();
}

void IrcWorld::openSocket() {
    dropSocket();
    socket_ = std::make_unique<QSslSocket>();
    QSslSocket* socket = socket_.get();
    if (!extraCas_.isEmpty()) {
        QSslConfiguration tls = socket->sslConfiguration();
        tls.addCaCertificates(extraCas_);
        socket->setSslConfiguration(tls);
    }
    const IrcConfig& config = session_.config();
    const bool tls = config.tls;
    // With TLS the session hears of the connection only once the handshake is done, not at the
    // plain TCP connect.
    QObject::connect(socket, tls ? &QSslSocket::encrypted : &QAbstractSocket::connected, &context_,
                     [this] { session_.connected(); });
    QObject::connect(socket, &QIODevice::readyRead, &context_, [this] { readWaiting(); });
    // A read that finds nothing waiting (see DapiGetAllText) reports a time-out: the
    // connection itself is fine.
    QObject::connect(socket, &QAbstractSocket::errorOccurred, &context_,
                     [this, socket](QAbstractSocket::SocketError error) {
                         if (error != QAbstractSocket::SocketTimeoutError) {
                             lost(socket->errorString());
                         }
                     });
    QObject::connect(socket, &QAbstractSocket::disconnected, &context_,
                     [this] { lost(QStringLiteral("the server closed the connection")); });

    session_.connecting();
    const QString host = QString::fromStdString(config.server);
    if (tls) {
        socket->connectToHostEncrypted(host, config.port);
    } else {
        socket->connectToHost(host, config.port);
    }
}

void IrcWorld::readWaiting() {
    if (!socket_)
        return;
    const QByteArray bytes = socket_->readAll();
    if (bytes.isEmpty())
        return;
    session_.received(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                      now());
    schedulePump(session_.pump(now()));
}

void IrcWorld::lost(const QString& why) {
    // A pause of zero or less means the session wants no retry.
    const double pause = session_.disconnected(why.toStdString());
    if (pause > 0)
        retryTimer_.start(static_cast<int>(pause * 1000));
}

void IrcWorld::schedulePump(double wait) {
    // A negative wait means nothing is due; the extra millisecond makes the timer fire just after
    // the due time, e.g. 0.25 s starts a 251 ms timer.
    if (wait < 0)
        return;
    pumpTimer_.start(static_cast<int>(wait * 1000) + 1);
}

void IrcWorld::InitDDE(const std::string&, ResultCallback result, NoticeCallback,
                       TextCallback text) {
    result_ = std::move(result);
    text_ = std::move(text);
}

void IrcWorld::DapiRegister(const std::string&) {}

void IrcWorld::DapiCommunicate(const std::string&, std::int16_t mode, std::string&,
                               std::string& second) {
    // Only mode 0 says a line, taken from second and decoded from the card's encoding according to
    // utf8_; every mode is answered "0".
    if (mode == 0) {
        session_.say(FromLinkText(second, utf8_), now());
        schedulePump(session_.pump(now()));
    }
    // The card's thread is the only speaker and the queue takes every line: never busy.
    if (result_)
        result_("0");
}

void IrcWorld::DapiGetAllText(const std::string&) {
    // Whatever has reached the socket counts, even when the card has kept the event loop
    // from running (its last capture comes straight after a blocking wait).
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) {
        // A zero wait lets the socket take in bytes the blocked event loop has not yet read,
        // without pausing.
        socket_->waitForReadyRead(0);
        readWaiting();
    }
    if (text_)
        text_(ToLinkText(session_.allText(), utf8_));
}

void IrcWorld::DapiUnregister(const std::string&) {}

void IrcWorld::KillDDE() {
    result_ = nullptr;
    text_ = nullptr;
}

// As the transcript shows the host's own lines.
std::string IrcWorld::OwnAvatarName() const {
    // The nick is turned into transcript text and then into the card's encoding.
    return ToLinkText(IncomingText(session_.nick()), utf8_);
}

bool IrcWorld::CarryUtf8(bool on) {
    // Both encodings are accepted, so this always reports success.
    utf8_ = on;
    return true;
}

std::size_t IrcWorld::LinesWaiting() const {
    return session_.queued();
}

bool IrcWorld::Connected() const {
    return session_.state() == IrcSession::State::InChannel;
}

WorldClient::AnswerWay IrcWorld::HowPlayersAnswer() const {
    return AnswerWay::PrivateMessage;
}

std::string IrcWorld::WorldName() const {
    const IrcConfig& config = session_.config();
    return "irc://" + config.server + ":" + std::to_string(config.port) + "/" + config.channel;
}

}  // namespace lexitile
