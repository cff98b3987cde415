#include "integration/discord/DiscordStandIn.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTimer>
#include <QUuid>

namespace lexitile::test {

namespace {
QString script() {
    // LEXITILE_TESTS_DIR is a string macro, so the path is joined at compile time.
    return QStringLiteral(LEXITILE_TESTS_DIR "/integration/discord/discord_standin.py");
}
}  // namespace

// Builds the user object sent with each event. global_name is an explicit JSON null when empty
// rather than left out, discriminator is always "0", and "bot" appears only for bots.
QJsonObject DiscordStandIn::Player::user() const {
    QJsonObject u{{"id", id}, {"username", userName}, {"discriminator", "0"}};
    u["global_name"] = globalName.isEmpty() ? QJsonValue() : QJsonValue(globalName);
    if (bot)
        u["bot"] = true;
    return u;
}

DiscordStandIn::DiscordStandIn() : DiscordStandIn(Options{}) {}

// The token is built from two fresh UUIDs, each rendered as 32 hex digits without braces, with
// fixed text around them.
DiscordStandIn::DiscordStandIn(Options options)
    // A fresh token each time: nothing the program could have seen before.
    : options_(options),
      token_("MTA" + QUuid::createUuid().toString(QUuid::Id128) + ".Gx." +
             QUuid::createUuid().toString(QUuid::Id128)) {}

DiscordStandIn::~DiscordStandIn() {
    stop();
}

bool DiscordStandIn::start() {
    stop();
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->start("/usr/bin/python3", {script(), "--token", token_, "--heartbeat-ms",
                                         QString::number(options_.heartbeatMs), "--bucket-limit",
                                         QString::number(options_.bucketLimit)});
    // Waits up to 10 s for the process to start, then up to 15 s for each new piece of output.
    if (!process_->waitForStarted(10000)) {
        error_ = process_->errorString();
        return false;
    }
    QByteArray line;
    // Output can arrive in pieces, so reads are joined until the text ends with a newline.
    while (!line.endsWith('\n')) {
        if (!process_->waitForReadyRead(15000)) {
            error_ = "no port: " + QString::fromUtf8(process_->readAllStandardError());
            return false;
        }
        line += process_->readAllStandardOutput();
    }
    output_ += QString::fromUtf8(line);
    // The port is the second space-separated word of the trimmed line: a line whose second word is
    // 43817 gives 43817. A missing or non-numeric word gives 0, which is treated as failure.
    port_ = static_cast<quint16>(line.trimmed().split(' ').value(1).toUInt());
    if (port_ == 0) {
        error_ = "no port in " + QString::fromUtf8(line);
        return false;
    }
    const QByteArray base = "127.0.0.1:" + QByteArray::number(port_);
    // qputenv changes this process's environment, so only clients that read it after this point
    // are redirected.
    qputenv("LEXITILE_DISCORD_GATEWAY", "ws://" + base + "/gateway");
    qputenv("LEXITILE_DISCORD_API", "http://" + base + "/api/v10");
    return true;
}

void DiscordStandIn::stop() {
    // Does nothing without a process, which lets both the destructor and start() call it. The
    // process is killed, not asked to exit; whatever it printed is kept before the QProcess is
    // destroyed.
    if (!process_)
        return;
    process_->kill();
    process_->waitForFinished(5000);
    output_ += QString::fromUtf8(process_->readAllStandardOutput());
    output_ += QString::fromUtf8(process_->readAllStandardError());
    process_.reset();
}

QString DiscordStandIn::output() const {
    QString all = output_;
    if (process_) {
        // peek returns up to 1 MiB from the current read channel without consuming it, so a later
        // stop() still collects the same text into output_.
        all += QString::fromUtf8(process_->peek(1 << 20));
    }
    return all;
}

// A local event loop ends on the reply's finished signal or after 15 s. exec is skipped when the
// reply has already finished, because that signal will not fire again. On an error, error_ gets
// the error string plus the body; it is never cleared on success. A body that is not a JSON object
// gives an empty object. deleteLater frees the reply once control returns to an event loop.
QJsonObject DiscordStandIn::finish(QNetworkReply* reply) {
    // The program's own sockets keep working while the test waits.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const QByteArray bytes = reply->readAll();
    if (reply->error() != QNetworkReply::NoError)
        error_ = reply->errorString() + ": " + QString::fromUtf8(bytes);
    reply->deleteLater();
    return QJsonDocument::fromJson(bytes).object();
}

QJsonObject DiscordStandIn::post(const QString& path, const QJsonObject& body) {
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1%2").arg(port_).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return finish(manager_.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
}

QJsonObject DiscordStandIn::state() {
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/test/state").arg(port_)));
    return finish(manager_.get(request));
}

QString DiscordStandIn::slashAnswer(const Player& player, const QString& words, bool inDm,
                                    const QString& locale) {
    QJsonObject body{{"user", player.user()}, {"words", words}, {"dm", inDm}};
    if (!locale.isEmpty())
        body["locale"] = locale;
    if (!player.nick.isEmpty())
        body["nick"] = player.nick;
    // Returns the reply's "id", or an empty string if the reply has none, for instance after a
    // timeout.
    return post("/test/interaction", body).value("id").toString();
}

void DiscordStandIn::directMessage(const Player& player, const QString& text) {
    post("/test/dm", {{"user", player.user()}, {"content", text}});
}

void DiscordStandIn::dropGateway(int code) {
    // Code 0 sends an empty object, which the header describes as the connection ending without a
    // close frame.
    post("/test/drop", code ? QJsonObject{{"code", code}} : QJsonObject{});
}

void DiscordStandIn::acknowledgeHeartbeats(bool on) {
    // Each setting is a single key posted to /test/set. The reply is ignored here, but a failed
    // request still leaves its reason in error_ through finish().
    post("/test/set", {{"ack", on}});
}

void DiscordStandIn::rateLimitStorm(int count) {
    post("/test/set", {{"storm", count}});
}

}  // namespace lexitile::test

namespace lexitile::test {

void DiscordStandIn::replayAgain(int events) {
    // The count is sent as "replay_extra" on /test/set, like the other settings.
    post("/test/set", {{"replay_extra", events}});
}

}  // namespace lexitile::test

namespace lexitile::test {

void DiscordStandIn::join(const Player& player) {
    QJsonObject body{{"user", player.user()}};
    if (!player.nick.isEmpty())
        body["nick"] = player.nick;
    post("/test/member", body);
}

}  // namespace lexitile::test

namespace lexitile::test {

// The ids come back in the order of the reply's "ids" array; the list is empty if the reply lacks
// it.
QStringList DiscordStandIn::answerTogether(int count, const QString& words, int first) {
    QStringList ids;
    const QJsonObject r =
        post("/test/burst", {{"count", count}, {"words", words}, {"first", first}});
    for (const QJsonValue& id : r.value("ids").toArray())
        ids << id.toString();
    return ids;
}

}  // namespace lexitile::test

namespace lexitile::test {

void DiscordStandIn::slowMessages(double seconds) {
    post("/test/set", {{"post_delay", seconds}});
}

void DiscordStandIn::answerOnSeeing(const QString& trigger, const Player& player,
                                    const QString& words) {
    // The watch is nested under "on_message". It carries the nickname only when the player has
    // one, the same rule as slashAnswer and join.
    QJsonObject watch{{"trigger", trigger}, {"user", player.user()}, {"words", words}};
    if (!player.nick.isEmpty())
        watch["nick"] = player.nick;
    post("/test/set", {{"on_message", watch}});
}

}  // namespace lexitile::test

namespace lexitile::test {

void DiscordStandIn::forgetSessions() {
    post("/test/set", {{"forget_sessions", true}});
}

}  // namespace lexitile::test
