#pragma once

#include <QString>
#include <functional>

// Where the Discord bot's token is kept between runs: the desktop's keyring, through
// QtKeychain. Never a file of ours. Where no keyring answers, the host pastes the token each
// time and is told why once.
class TokenStore {
public:
    // The keyring's service name (tests use one of their own), and the entry's key: the
    // Discord bot's token unless another secret is named.
    explicit TokenStore(QString service, QString key = "discord-bot-token")
        : service_(std::move(service)), key_(std::move(key)) {}

    // done(token, problem): the token kept, or empty; problem says why the keyring could not
    // be read (empty when it was, token or not).
    void load(std::function<void(const QString& token, const QString& problem)> done) const;
    // done(problem): empty when kept.
    void save(const QString& token, std::function<void(const QString& problem)> done) const;
    void forget() const;

private:
    QString service_;
    QString key_;
};
