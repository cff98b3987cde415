#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/worldlink/WorldClient.h"
#include "engines/irc/IrcSession.h"

class QSslSocket;

namespace lexitile {

// The card's world on a real chat network: an IRC connection (plain or TLS, certificates
// checked as the system trusts them) to one channel. The host speaks there; players' private
// messages become "ESP from" lines in the transcript.
class IrcWorld : public WorldClient {
public:
    IrcWorld();
    ~IrcWorld() override;

    void InitDDE(const std::string& app, ResultCallback result, NoticeCallback notice,
                 TextCallback text) override;
    void DapiRegister(const std::string& app) override;
    void DapiCommunicate(const std::string& app, std::int16_t mode, std::string& first,
                         std::string& second) override;
    void DapiGetAllText(const std::string& app) override;
    void DapiUnregister(const std::string& app) override;
    void KillDDE() override;
    std::string OwnAvatarName() const override;
    // The lines the flood gate or a lost connection holds back.
    std::size_t LinesWaiting() const override;
    // In the channel: what the host says reaches the players.
    bool Connected() const override;
    std::string WorldName() const override;
    AnswerWay HowPlayersAnswer() const override;
    bool CarryUtf8(bool on) override;
    void ReadPlayersIn(LegacyCodePage page) override { session_.readPlayersIn(page); }

    // Connects (again) with these settings; the password is used for this connection only.
    void connectTo(const IrcConfig& config);
    // Says goodbye and stays offline until connectTo.
    void disconnectFromServer();

    const IrcSession& session() const { return session_; }
    void clearQueue() { session_.clearQueue(); }
    // Called whenever the session's state or status text may have changed.
    std::function<void()> changed;
    // Called with each new transcript line (Windows-1252).
    std::function<void(const std::string& line)> onLine;

    // Certificates to trust besides the system's, for a server with its own authority.
    void addCaCertificates(const QList<QSslCertificate>& certificates);

private:
    void openSocket();
    // Forgets the socket at once, telling nobody.
    void dropSocket();
    // Tells the server we are leaving, when it can still hear it.
    void sayGoodbye();
    void readWaiting();
    void lost(const QString& why);
    void schedulePump(double wait);
    double now() const;

    IrcSession session_;
    bool utf8_ = false;  // the card's texts are UTF-8, not Windows-1252
    QObject context_;
    std::unique_ptr<QSslSocket> socket_;
    QTimer pumpTimer_;
    QTimer retryTimer_;
    QElapsedTimer clock_;
    QList<QSslCertificate> extraCas_;
    ResultCallback result_;
    TextCallback text_;
};

}  // namespace lexitile
