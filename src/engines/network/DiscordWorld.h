#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/shell/TextsPort.h"
#include "core/worldlink/WorldClient.h"
#include "engines/network/DiscordGateway.h"
#include "engines/network/DiscordRest.h"

namespace lexitile {

// The card's world on Discord: a bot in one text channel of one server. The host's lines go
// to the channel as few messages as fit; players answer with /answer or a direct message,
// each answer becomes an "ESP from" line in the transcript and is acknowledged at once to
// that player alone.
class DiscordWorld : public WorldClient {
public:
    enum class State { Offline, Connecting, Choosing, InChannel, Waiting, Failed };

    // A text channel the bot may read and post in.
    struct Channel {
        QString guildId;
        QString guildName;
        QString channelId;
        QString channelName;
    };

    static constexpr std::size_t kMaxLines = 2000;
    static constexpr std::size_t kMaxQueued = 100;

    // The real service's addresses; LEXITILE_DISCORD_GATEWAY and LEXITILE_DISCORD_API point a
    // test at a stand-in instead.
    static QUrl GatewayUrl();
    static QUrl ApiUrl();

    DiscordWorld();
    ~DiscordWorld() override;

    void InitDDE(const std::string& app, ResultCallback result, NoticeCallback notice,
                 TextCallback text) override;
    void DapiRegister(const std::string& app) override;
    void DapiCommunicate(const std::string& app, std::int16_t mode, std::string& first,
                         std::string& second) override;
    void DapiGetAllText(const std::string& app) override;
    void DapiUnregister(const std::string& app) override;
    void KillDDE() override;
    std::string OwnAvatarName() const override;
    std::size_t LinesWaiting() const override;
    bool Connected() const override;
    std::string WorldName() const override;
    AnswerWay HowPlayersAnswer() const override;
    void RoundOpened(int number) override;
    void RoundClosed() override;
    bool CarryUtf8(bool on) override;

    // Connects with this bot token (kept in memory only); with a channel, speaks there once
    // ready, else waits for the host to choose one of channels().
    void connectTo(const QString& token, const QString& guildId = {},
                   const QString& channelId = {});
    // Speaks in this channel from now on, and registers /answer in its server.
    void choose(const QString& guildId, const QString& channelId);
    // What players are told, translated (none: English), and the game's language (a code of
    // Languages.h), which an acknowledgement follows when Discord does not tell the player's
    // own locale, or tells one the game has no translation for.
    void speakIn(const TextsPort* texts, std::string_view language);
    void disconnectFromServer();
    // Forgets the host's lines not yet sent.
    void clearQueue();

    State state() const { return state_; }
    std::string statusText() const;
    const std::deque<std::string>& lines() const { return lines_; }
    std::string allText() const;
    std::vector<Channel> channels() const;
    const QString& guildId() const { return guildId_; }
    const QString& channelId() const { return channelId_; }
    // Texts dropped from a full queue while offline, since the last connect.
    std::size_t dropped() const { return dropped_; }

    const DiscordGateway& gateway() const { return gateway_; }
    const DiscordRest& rest() const { return rest_; }

    // Called whenever state(), statusText() or channels() may have changed.
    std::function<void()> changed;
    // Called with each new transcript line (UTF-8).
    std::function<void(const std::string& line)> onLine;

private:
    struct Guild {
        QString name;
        QString ownerId;
        std::map<QString, QJsonObject> roles;
        std::map<QString, QJsonObject> channels;
        QJsonArray ownRoles;  // the bot's roles there
    };
    // A host's line on its way; one said while offline also carries its transcript line,
    // shown as said only when it goes out.
    struct Outgoing {
        std::string utf8;
        std::string said;
    };

    void dispatched(const QString& type, const QJsonObject& data);
    void gatewayChanged();
    void interaction(const QJsonObject& data);
    void directMessage(const QJsonObject& data);
    void answer(const QString& userId, const std::string& shown, const QString& words);
    // What a player's answer is told: in the player's locale when known, else the game's
    // language; "no round" for an answer from another server.
    QString acknowledgement(const QString& words, const QString& locale = {},
                            bool here = true) const;
    std::string nameFor(const QString& userId, const std::string& shown);
    void registerCommand();
    void scheduleFlush();
    void flush();
    void append(std::string line);
    // The host's name in the transcript (UTF-8).
    std::string ownName() const;
    void trimQueue();
    void setProblem(QString problem);
    void update();
    bool mayPost(const Guild& guild, const QJsonObject& channel) const;
    void guildCreated(const QJsonObject& data);
    // False for an interaction or message already taken (or with no id).
    bool firstTime(const QString& id);

    DiscordGateway gateway_;
    DiscordRest rest_;
    QString token_;
    QString guildId_;
    QString channelId_;
    std::map<QString, Guild> guilds_;
    State state_ = State::Offline;
    QString problem_;
    std::deque<std::string> lines_;
    std::deque<Outgoing> queue_;  // the host's lines not yet handed to the API
    std::size_t sending_ = 0;     // lines handed over, not yet confirmed
    std::size_t dropped_ = 0;
    int openRound_ = 0;
    bool utf8_ = false;  // the card's texts are UTF-8, not Windows-1252
    std::set<QString> seenInteractions_;
    std::deque<QString> seenOrder_;
    std::map<QString, std::string> nameOfUser_;  // user id -> the name the card sees
    std::map<std::string, QString> userOfName_;
    std::map<QString, std::string> memberNames_;  // user id -> display name in the server
    const TextsPort* texts_ = nullptr;
    std::string language_ = "en_US";
    QTimer flushTimer_;
    QObject context_;
    ResultCallback result_;
    TextCallback text_;
};

}  // namespace lexitile
