#pragma once

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <memory>

namespace lexitile::test {

// The loopback stand-in for Discord (discord_standin.py beside this file, on Debian's
// python3-aiohttp), started for one test with a token of its own and stopped with it. The
// world clients made after start() reach it: the environment points them there.
class DiscordStandIn {
public:
    struct Options {
        int heartbeatMs = 41250;
        int bucketLimit = 5;
    };

    // A player as Discord describes one.
    struct Player {
        QString id;
        QString userName;
        QString globalName;  // empty: none
        QString nick;        // empty: none in the server
        bool bot = false;
        QJsonObject user() const;
    };

    DiscordStandIn();
    explicit DiscordStandIn(Options options);
    ~DiscordStandIn();

    // False, with the stand-in's words in error(), when it did not start.
    bool start();
    void stop();
    const QString& error() const { return error_; }
    const QString& token() const { return token_; }

    // The player is a member of the server (with their nickname there).
    void join(const Player& player);
    // So many players (numbered from first) answer these words with /answer at the same
    // moment; returns the interactions' ids.
    QStringList answerTogether(int count, const QString& words, int first = 0);
    // The player answers with /answer (in the server, or in a direct message to the bot);
    // returns the interaction's id.
    // locale: the player's Discord language, as the interaction tells it ("de"); none if empty.
    QString slashAnswer(const Player& player, const QString& words, bool inDm = false,
                        const QString& locale = {});
    // The player sends the bot a direct message.
    void directMessage(const Player& player, const QString& text);
    // The gateway's connection ends: without a word (code 0), or closed with this code.
    void dropGateway(int code = 0);
    // Heartbeats are acknowledged, or not.
    void acknowledgeHeartbeats(bool on);
    // So many message posts in a row are answered 429 (every third a global one).
    void rateLimitStorm(int count);
    // Each message the bot posts takes this long to reach the channel.
    void slowMessages(double seconds);
    // The player answers with /answer the moment a message holding trigger reaches the
    // channel, once.
    void answerOnSeeing(const QString& trigger, const Player& player, const QString& words);
    // Discord forgets every session: a Resume is answered with Invalid Session.
    void forgetSessions();
    // A resumed session gets this many events again that it had already seen.
    void replayAgain(int events);
    // What happened so far: counts, messages per channel, interaction responses, problems.
    QJsonObject state();
    // Everything the stand-in printed.
    QString output() const;

private:
    QJsonObject post(const QString& path, const QJsonObject& body);
    QJsonObject finish(class QNetworkReply* reply);

    Options options_;
    QString token_;
    quint16 port_ = 0;
    std::unique_ptr<QProcess> process_;
    QNetworkAccessManager manager_;
    QString error_;
    QString output_;
};

}  // namespace lexitile::test
