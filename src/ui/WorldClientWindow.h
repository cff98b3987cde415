#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "engines/WorldClientSettings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace lexitile {
class DiscordWorld;
class IrcWorld;
class PracticeWorld;
class SwitchableWorld;
}  // namespace lexitile

// The world client's window: the chat transcript of the world the card speaks to. In the
// practice world whoever sits at the keyboard types as any player, in public or as a private
// message (ESP) to the host, beside the computer players; on a chat network the host sets the
// server, nick and channel, connects, and sees the connection's state at all times.
class WorldClientWindow : public QWidget {
    Q_OBJECT
public:
    // What the window needs to offer the chat network as well as the practice world.
    struct Network {
        lexitile::IrcWorld& irc;
        lexitile::SwitchableWorld& world;
        lexitile::WorldClientSettings& settings;
        std::string settingsDir;
        // Sets the number of computer players; returns why they cannot play, or nothing.
        std::function<QString(int)> setPlayers;
        // Discord, offered when given; its bot token is kept in the keyring under this service.
        lexitile::DiscordWorld* discord = nullptr;
        QString keyringService = "lexitile";
    };

    explicit WorldClientWindow(lexitile::PracticeWorld& practice, QWidget* parent = nullptr);
    WorldClientWindow(lexitile::PracticeWorld& practice, Network network,
                      QWidget* parent = nullptr);
    ~WorldClientWindow() override;

    // Places the window where the host last put it, else in free room beside the card.
    void placeBeside(const QWidget* card);
    // Connects with the settings and the password typed in; false (and why, in the window)
    // when a setting cannot be used.
    bool connectToNetwork();
    // Connects the bot with the token pasted in (and keeps it in the keyring); false (and why)
    // when there is none.
    bool connectToDiscord();

    QPlainTextEdit* transcript() const { return transcript_; }

signals:
    // The chat network signed the host in under another nick than the one asked for.
    void nickTaken(const QString& asked, const QString& inUse);

private:
    void build();
    void buildChoice();
    void buildTranscript();
    void buildPracticePanel();
    void buildHostRow(QWidget* panel);
    void buildPlayerRow(QWidget* panel);
    void buildNetworkPanel();
    void buildDiscordPanel();
    void showDiscordChannels();
    void chooseDiscordChannel(int index);
    void loadToken();
    bool onDiscord() const;
    void showLine(const std::string& line);
    void showWorld();
    void showState();
    void showNick();
    void chooseClient(int index);
    void send();
    void applyHostName();
    void saveSettings();
    bool onNetwork() const;

    lexitile::PracticeWorld& practice_;
    std::unique_ptr<Network> network_;
    QComboBox* client_ = nullptr;
    QPlainTextEdit* transcript_ = nullptr;
    QWidget* practicePanel_ = nullptr;
    QLineEdit* hostName_ = nullptr;
    QLineEdit* playerName_ = nullptr;
    QLineEdit* message_ = nullptr;
    QRadioButton* asEsp_ = nullptr;
    QRadioButton* inPublic_ = nullptr;
    QSpinBox* players_ = nullptr;
    QString playersProblem_;
    QWidget* networkPanel_ = nullptr;
    QLineEdit* server_ = nullptr;
    QSpinBox* port_ = nullptr;
    QCheckBox* tls_ = nullptr;
    QLineEdit* nick_ = nullptr;
    QLabel* nickInUse_ = nullptr;
    QString toldNick_;  // the taken-nick box has been shown for this nick
    QLineEdit* channel_ = nullptr;
    QLineEdit* password_ = nullptr;
    QPushButton* connect_ = nullptr;
    QPushButton* disconnect_ = nullptr;
    QPushButton* dropWaiting_ = nullptr;
    QWidget* discordPanel_ = nullptr;
    QLineEdit* token_ = nullptr;
    QComboBox* discordChannel_ = nullptr;
    QPushButton* discordConnect_ = nullptr;
    QPushButton* discordDisconnect_ = nullptr;
    QPushButton* discordDropWaiting_ = nullptr;
    QStringList shownChannels_;  // what the channel box lists, to refill it only on a change
    QString keyringProblem_;
    QLabel* problem_ = nullptr;
    QLabel* state_ = nullptr;
};
