#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <functional>
#include <map>

#include "engines/Backoff.h"

namespace lexitile {

// Discord's HTTP API for one bot: each route's requests go out one after another in the order
// given, within the limits Discord states in its X-RateLimit-* headers (per bucket, and the
// global one). A 429 waits the retry_after it names and sends the same request again; a
// network failure or a server error is tried again later. Nothing is dropped on the way.
class DiscordRest {
public:
    struct Reply {
        int status = 0;  // 0: no HTTP answer
        QJsonDocument body;
        QString error;  // Discord's message or the network's, never the token
    };
    using Done = std::function<void(const Reply&)>;

    static constexpr double kFirstRetry = 0.5;
    static constexpr double kLastRetry = 30;

    DiscordRest();
    ~DiscordRest();

    // The API's base, e.g. https://discord.com/api/v10, and the bot's token.
    void setBase(const QUrl& base) { base_ = base; }
    void setToken(const QString& token) { token_ = token; }

    // Sends method path (below the base) with body (none when null) on route: the requests
    // of one route keep their order. done runs once with the final answer.
    void send(const QByteArray& method, const QString& path, const QString& route,
              const QJsonDocument& body, Done done);
    // Forgets every request not yet answered (a new token or a new host).
    void clear();

    // Requests not yet answered.
    std::size_t pending() const;
    // Requests sent over the wire, 429s included, since the start.
    std::size_t sent() const { return sent_; }

private:
    struct Request {
        QByteArray method;
        QString path;
        QJsonDocument body;
        Done done;
    };
    struct Route {
        std::deque<Request> queue;
        bool busy = false;
        Backoff retry{kFirstRetry, kLastRetry};
        qint64 heldUntil = 0;  // ms on clock_
    };

    void pump();
    void start(const QString& routeName, Route& route);
    void finished(const QString& routeName, QNetworkReply* reply);
    qint64 now() const { return clock_.elapsed(); }
    qint64 heldUntil(const QString& routeName, const Route& route) const;

    QUrl base_;
    QString token_;
    QNetworkAccessManager manager_;
    std::map<QString, Route> routes_;
    std::map<QString, QString> bucketOf_;   // route -> Discord's bucket id
    std::map<QString, qint64> bucketHeld_;  // bucket id -> ms on clock_
    qint64 globalHeld_ = 0;
    std::size_t sent_ = 0;
    QElapsedTimer clock_;
    QTimer wake_;
    QObject context_;
};

}  // namespace lexitile
