#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "engines/Backoff.h"

class QWebSocket;

namespace lexitile {

// Discord's gateway (version 10, JSON) for one bot: Hello, Identify with the two intents the
// card needs (servers, direct messages; nothing privileged), heartbeats, Resume after a drop,
// a fresh Identify when the session is gone, and backoff with jitter between tries. Events
// are handed on as they arrive; the token is never shown anywhere.
class DiscordGateway {
public:
    enum class State { Offline, Connecting, Identifying, Ready, Waiting, Failed };

    static constexpr int kIntents = (1 << 0) | (1 << 12);  // GUILDS, DIRECT_MESSAGES
    static constexpr double kFirstRetry = 1;
    static constexpr double kLastRetry = 60;

    DiscordGateway();
    ~DiscordGateway();

    // Connects with this token to the gateway at url (wss://..., no query).
    void open(const QString& token, const QUrl& url);
    // Ends the session (close code 1000) and stays offline.
    void close();

    State state() const { return state_; }
    // Why the gateway failed or waits, for the host.
    const QString& detail() const { return detail_; }
    // The bot's user and application ids, known once ready.
    const QString& userId() const { return userId_; }
    const QString& applicationId() const { return applicationId_; }
    const QString& userName() const { return userName_; }
    // How many times the connection was resumed, and identified afresh.
    int resumes() const { return resumes_; }
    int identifies() const { return identifies_; }

    // Every dispatched event, with its type and data.
    std::function<void(const QString& type, const QJsonObject& data)> onDispatch;
    // The state or detail changed.
    std::function<void()> changed;

    // Reads what has already reached the socket (the card's last capture comes after a wait
    // that lets no events run).
    void readWaiting();

private:
    void connectSocket(const QUrl& url);
    void dropSocket();
    void received(const QString& text);
    void send(int op, const QJsonValue& data);
    void identify();
    void resume();
    void beat();
    void lost(int code, const QString& why, bool atOnce = false);
    void retryLater(double seconds);
    void setState(State state, QString detail = {});
    QUrl withQuery(const QUrl& url) const;

    QString token_;
    QUrl url_;
    QUrl resumeUrl_;
    QString sessionId_;
    qint64 sequence_ = -1;
    bool acked_ = true;
    int interval_ = 0;
    QString userId_;
    QString applicationId_;
    QString userName_;
    int resumes_ = 0;
    int identifies_ = 0;
    // Half to one and a half times each step, as Discord asks of reconnecting bots.
    Backoff retry_{kFirstRetry, kLastRetry, 0.5};
    State state_ = State::Offline;
    QString detail_;
    QObject context_;
    std::unique_ptr<QWebSocket> socket_;
    std::unique_ptr<QWebSocket> closing_;  // closed by the host, saying goodbye
    QTimer heartbeat_;
    QTimer retryTimer_;
};

}  // namespace lexitile
