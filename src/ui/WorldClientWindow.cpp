/*
 * Builds the world client window: a transcript, the practice world's panel and, when a network
 * bundle is given, a client chooser with an IRC panel and an optional Discord panel. Each world
 * reports lines through its onLine callback, and the transcript shows them only while that world
 * is the one network_->world has current. Each network world's changed callback refreshes the
 * state line. Choosing a client switches the world, saves the settings and redraws the transcript
 * from the kept lines of the chosen world. The Discord token goes to and from the keyring
 * asynchronously, and replies check that the window still exists.
 */
#include "ui/WorldClientWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/text/CardText.h"
#include "core/text/CodePage.h"
#include "engines/PracticeWorld.h"
#include "engines/SwitchableWorld.h"
#include "engines/network/DiscordWorld.h"
#include "engines/network/IrcWorld.h"
#include "ui/CardIcon.h"
#include "ui/CardTexts.h"
#include "ui/TokenStore.h"
#include "ui/WindowPlaces.h"

namespace {
const char* const kTitle = CARD_TEXT("Card", "Practice world");
const char* const kNetworkTitle = CARD_TEXT("Card", "Chat network");
const char* const kPracticeChoice = CARD_TEXT("Card", "Practice world");
const char* const kNetworkChoice = CARD_TEXT("Card", "Chat network (IRC)");
const char* const kDiscordTitle = CARD_TEXT("Card", "Discord");
const char* const kDiscordChoice = CARD_TEXT("Card", "Discord");
const char* const kNoToken =
    CARD_TEXT("Card", "Paste the bot's token first (Discord's developer portal, Bot page).");
const char* const kChooseChannel = CARD_TEXT("Card", "(choose a channel)");
const char* const kUsualPort = CARD_TEXT("Card", "usual");
const char* const kNoPlayers =
    CARD_TEXT("Card", "No computer players: the players are whoever types below.");
// %1 is filled with the spin box's count in showState.
const char* const kPlayersPlay = CARD_TEXT("Card", "%1 computer players answer each round by ESP.");
const char* const kNotSaved = CARD_TEXT("Card", "The world client settings could not be saved: ");
// %1 is the nick the session now holds.
const char* const kNickInUse = CARD_TEXT("Card", "in use: %1");
const char* const kNickTakenTitle = CARD_TEXT("Card", "Somebody got there first");
// %1 is the nick asked for, %2 the nick in use.
const char* const kNickTaken = CARD_TEXT(
    "Card",
    "The nick %1 was taken, so you are %2 on this server. Players must send their words to "
    "%2 (/msg %2 words).");

// The explicit length keeps any bytes after an embedded zero.
QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Relies on the widget's layout being a QVBoxLayout, which build and buildPracticePanel create
// before any caller reaches this.
QVBoxLayout* column(QWidget* widget) {
    return static_cast<QVBoxLayout*>(widget->layout());
}
}  // namespace

// Practice only: network_ stays null, so there is no chooser and no network panel, and the
// onNetwork and onDiscord checks are always false.
WorldClientWindow::WorldClientWindow(lexitile::PracticeWorld& practice, QWidget* parent)
    : QWidget(parent, Qt::Window), practice_(practice) {
    build();
}

// The network bundle is moved into a heap copy that the window owns.
WorldClientWindow::WorldClientWindow(lexitile::PracticeWorld& practice, Network network,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      practice_(practice),
      network_(std::make_unique<Network>(std::move(network))) {
    build();
}

// The callbacks set in build capture this. They are cleared so that nothing the network worlds
// report after this point reaches the window.
WorldClientWindow::~WorldClientWindow() {
    if (!network_)
        return;
    network_->irc.onLine = nullptr;
    network_->irc.changed = nullptr;
    if (network_->discord) {
        network_->discord->onLine = nullptr;
        network_->discord->changed = nullptr;
    }
}

// Widgets are added to the vertical layout top to bottom in call order. The callbacks are
// installed only after every widget they touch exists, and showWorld then fills the window for the
// current client.
void WorldClientWindow::build() {
    setObjectName("WorldClientWindow");
    setWindowIcon(CardIcon());
    // The layout is installed on this widget; later steps reach it through layout() and
    // column(this).
    new QVBoxLayout(this);
    if (network_)
        buildChoice();
    buildTranscript();
    buildPracticePanel();
    if (network_)
        buildNetworkPanel();
    if (network_ && network_->discord)
        buildDiscordPanel();
    // problem_ shows refused input and failed saves; state_ shows the connection state or the
    // computer players.
    problem_ = new QLabel(this);
    problem_->setTextFormat(Qt::PlainText);
    problem_->setObjectName("Problem");
    problem_->setWordWrap(true);
    layout()->addWidget(problem_);
    state_ = new QLabel(this);
    state_->setTextFormat(Qt::PlainText);  // servers', channels' and nicks' names
    state_->setObjectName("State");
    state_->setAccessibleName(CardText(CARD_TEXT("Card", "Connection state")));
    state_->setWordWrap(true);
    layout()->addWidget(state_);
    // Size in pixels before placing; placeBeside may still move and resize the window.
    resize(560, 480);

    // The previous onLine is chained, so an earlier listener still receives every practice line.
    practice_.onLine = [this, previous = std::move(practice_.onLine)](const std::string& line) {
        if (previous)
            previous(line);
        if (!onNetwork())
            showLine(line);
    };
    if (network_) {
        network_->irc.onLine = [this](const std::string& line) {
            if (onNetwork())
                showLine(line);
        };
        network_->irc.changed = [this] { showState(); };
        if (network_->discord) {
            network_->discord->onLine = [this](const std::string& line) {
                if (onDiscord())
                    showLine(line);
            };
            network_->discord->changed = [this] { showState(); };
        }
    }
    // Sets the title, the visible panel, the transcript and the state line for whichever client is
    // current.
    showWorld();
    // The keyring answers later; until then the token box stays empty.
    if (network_ && network_->discord)
        loadToken();
}

// Compared by address: Discord is current only when the switchable world's current client is the
// very object network_->discord points to.
bool WorldClientWindow::onDiscord() const {
    return network_ && network_->discord &&
           &network_->world.current() == static_cast<lexitile::WorldClient*>(network_->discord);
}

bool WorldClientWindow::onNetwork() const {
    return network_ &&
           &network_->world.current() == static_cast<lexitile::WorldClient*>(&network_->irc);
}

// Chooser indices: 0 practice, 1 IRC, 2 Discord, and the last item exists only with a Discord
// world. A saved Discord choice without a Discord world falls back to index 0, with no switch.
void WorldClientWindow::buildChoice() {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(CardText(CARD_TEXT("Card", "&World:")), this);
    client_ = new QComboBox(this);
    client_->setObjectName("Client");
    client_->setAccessibleName(CardText(CARD_TEXT("Card", "World")));
    client_->addItems({CardText(kPracticeChoice), CardText(kNetworkChoice)});
    if (network_->discord)
        client_->addItem(CardText(kDiscordChoice));
    label->setBuddy(client_);
    row->addWidget(label);
    row->addWidget(client_, 1);
    column(this)->addLayout(row);
    using Client = lexitile::WorldClientSettings::Client;
    const bool irc = network_->settings.client == Client::Irc;
    const bool discord = network_->settings.client == Client::Discord && network_->discord;
    client_->setCurrentIndex(irc ? 1 : discord ? 2 : 0);
    if (irc)
        network_->world.switchTo(network_->irc);
    if (discord)
        network_->world.switchTo(*network_->discord);
    // Connected after the saved choice is restored, so restoring it does not run chooseClient or
    // write the settings again.
    connect(client_, &QComboBox::currentIndexChanged, this, &WorldClientWindow::chooseClient);
}

void WorldClientWindow::buildTranscript() {
    transcript_ = new QPlainTextEdit(this);
    transcript_->setObjectName("Transcript");
    transcript_->setAccessibleName(CardText(CARD_TEXT("Card", "Chat")));
    transcript_->setReadOnly(true);
    // The transcript keeps at most as many blocks as the practice world keeps lines and drops the
    // oldest beyond that.
    transcript_->setMaximumBlockCount(static_cast<int>(lexitile::PracticeWorld::kMaxLines));
    layout()->addWidget(transcript_);
}

void WorldClientWindow::buildPracticePanel() {
    practicePanel_ = new QWidget(this);
    auto* panel = new QVBoxLayout(practicePanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    buildHostRow(practicePanel_);
    buildPlayerRow(practicePanel_);
    if (network_) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(CardText(CARD_TEXT("Card", "&Computer players:")), practicePanel_);
        players_ = new QSpinBox(practicePanel_);
        players_->setObjectName("Players");
        players_->setAccessibleName(CardText(CARD_TEXT("Card", "Computer players")));
        players_->setRange(0, lexitile::WorldClientSettings::kMaxPlayers);
        players_->setValue(network_->settings.players);
        label->setBuddy(players_);
        row->addWidget(label);
        row->addWidget(players_);
        row->addStretch(1);
        panel->addLayout(row);
        // The saved count is applied once at build. Its returned text, empty when accepted, is
        // what showState prints in place of the player count.
        if (network_->setPlayers)
            playersProblem_ = network_->setPlayers(network_->settings.players);
        // Each change is written to the settings at once and applied to the players before the
        // state line is redrawn.
        connect(players_, &QSpinBox::valueChanged, this, [this](int count) {
            network_->settings.players = count;
            saveSettings();
            if (network_->setPlayers)
                playersProblem_ = network_->setPlayers(count);
            showState();
        });
    }
    layout()->addWidget(practicePanel_);
}

void WorldClientWindow::buildHostRow(QWidget* panel) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(CardText(CARD_TEXT("Card", "Host avatar:")), panel);
    hostName_ = new QLineEdit(fromUtf8(practice_.hostName()), panel);
    hostName_->setObjectName("HostName");
    hostName_->setAccessibleName(CardText(CARD_TEXT("Card", "Host avatar name")));
    label->setBuddy(hostName_);
    row->addWidget(label);
    row->addWidget(hostName_, 1);
    column(panel)->addLayout(row);
    // editingFinished fires on Return or when the box loses focus.
    connect(hostName_, &QLineEdit::editingFinished, this, &WorldClientWindow::applyHostName);
}

void WorldClientWindow::buildPlayerRow(QWidget* panel) {
    auto* grid = new QGridLayout;
    playerName_ = new QLineEdit(panel);
    playerName_->setObjectName("PlayerName");
    playerName_->setAccessibleName(CardText(CARD_TEXT("Card", "Player name")));
    playerName_->setPlaceholderText(CardText(CARD_TEXT("Card", "Player")));
    message_ = new QLineEdit(panel);
    message_->setObjectName("Message");
    message_->setAccessibleName(CardText(CARD_TEXT("Card", "Message")));
    message_->setPlaceholderText(CardText(CARD_TEXT("Card", "words to send")));
    asEsp_ = new QRadioButton(CardText(CARD_TEXT("Card", "ESP to host")), panel);
    asEsp_->setObjectName("AsEsp");
    // ESP is the default way to send.
    asEsp_->setChecked(true);
    inPublic_ = new QRadioButton(CardText(CARD_TEXT("Card", "Say in public")), panel);
    inPublic_->setObjectName("InPublic");
    auto* sendButton = new QPushButton(CardText(CARD_TEXT("Card", "Send")), panel);
    sendButton->setObjectName("Send");

    grid->addWidget(playerName_, 0, 0);
    grid->addWidget(message_, 0, 1);
    grid->addWidget(sendButton, 0, 2);
    grid->addWidget(asEsp_, 1, 0);
    grid->addWidget(inPublic_, 1, 1);
    grid->setColumnStretch(1, 1);
    column(panel)->addLayout(grid);

    connect(sendButton, &QPushButton::clicked, this, &WorldClientWindow::send);
    // Return in the message box sends too.
    connect(message_, &QLineEdit::returnPressed, this, &WorldClientWindow::send);
}

void WorldClientWindow::buildNetworkPanel() {
    const lexitile::WorldClientSettings& s = network_->settings;
    networkPanel_ = new QWidget(this);
    auto* form = new QFormLayout(networkPanel_);
    form->setContentsMargins(0, 0, 0, 0);
    // Sets the object name and the spoken name, and returns the widget so it can be added inline.
    auto named = [](QWidget* w, const char* object, const char* spoken) {
        w->setObjectName(object);
        w->setAccessibleName(CardText(spoken));
        return w;
    };
    server_ = new QLineEdit(fromUtf8(s.server), networkPanel_);
    server_->setPlaceholderText("irc.example.net");
    port_ = new QSpinBox(networkPanel_);
    // Port 0 shows the special "usual" text instead of a number; connectToNetwork passes
    // s.effectivePort() rather than the raw value.
    port_->setRange(0, 65535);
    port_->setSpecialValueText(CardText(kUsualPort));
    port_->setValue(s.port);
    tls_ = new QCheckBox(CardText(CARD_TEXT("Card", "&TLS (encrypted)")), networkPanel_);
    tls_->setChecked(s.tls);
    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(named(server_, "Server", CARD_TEXT("Card", "Server")), 1);
    serverRow->addWidget(new QLabel(CardText(CARD_TEXT("Card", "Port:")), networkPanel_));
    serverRow->addWidget(named(port_, "Port", CARD_TEXT("Card", "Port")));
    serverRow->addWidget(named(tls_, "Tls", CARD_TEXT("Card", "TLS")));
    form->addRow("&Server:", serverRow);
    // addRow made a QLabel for the row. Its buddy is set to the server box so that the label's
    // mnemonic focuses a widget, not the layout.
    static_cast<QLabel*>(form->labelForField(serverRow))->setBuddy(server_);
    nick_ = new QLineEdit(fromUtf8(s.nick), networkPanel_);
    nickInUse_ = new QLabel(networkPanel_);
    nickInUse_->setTextFormat(Qt::PlainText);
    auto* nickRow = new QHBoxLayout;
    nickRow->addWidget(named(nick_, "Nick", CARD_TEXT("Card", "Nick")), 1);
    nickRow->addWidget(named(nickInUse_, "NickInUse", CARD_TEXT("Card", "Nick in use")));
    form->addRow(CardText(CARD_TEXT("Card", "&Nick:")), nickRow);
    static_cast<QLabel*>(form->labelForField(nickRow))->setBuddy(nick_);
    channel_ = new QLineEdit(fromUtf8(s.channel), networkPanel_);
    form->addRow(CardText(CARD_TEXT("Card", "C&hannel:")),
                 named(channel_, "Channel", CARD_TEXT("Card", "Channel")));
    // The password is never stored in the settings; connectToNetwork passes it straight into
    // IrcConfig.
    password_ = new QLineEdit(networkPanel_);
    password_->setEchoMode(QLineEdit::Password);
    password_->setPlaceholderText(CardText(CARD_TEXT("Card", "only if the server asks for one")));
    form->addRow(CardText(CARD_TEXT("Card", "Server &password:")),
                 named(password_, "Password", CARD_TEXT("Card", "Server password")));
    connect_ = new QPushButton(CardText(CARD_TEXT("Card", "&Connect")), networkPanel_);
    disconnect_ = new QPushButton(CardText(CARD_TEXT("Card", "&Disconnect")), networkPanel_);
    dropWaiting_ =
        new QPushButton(CardText(CARD_TEXT("Card", "D&rop waiting lines")), networkPanel_);
    dropWaiting_->setToolTip(
        CardText(CARD_TEXT("Card", "Forget what the host has said that has not gone out yet")));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named(dropWaiting_, "DropWaiting", CARD_TEXT("Card", "Drop waiting lines")));
    buttons->addStretch(1);
    buttons->addWidget(named(connect_, "Connect", CARD_TEXT("Card", "Connect")));
    buttons->addWidget(named(disconnect_, "Disconnect", CARD_TEXT("Card", "Disconnect")));
    form->addRow(buttons);
    layout()->addWidget(networkPanel_);

    connect(connect_, &QPushButton::clicked, this, &WorldClientWindow::connectToNetwork);
    connect(password_, &QLineEdit::returnPressed, this, &WorldClientWindow::connectToNetwork);
    connect(dropWaiting_, &QPushButton::clicked, this, [this] { network_->irc.clearQueue(); });
    // The state is redrawn at once, so the buttons turn idle without waiting for a changed
    // callback.
    connect(disconnect_, &QPushButton::clicked, this, [this] {
        network_->irc.disconnectFromServer();
        showState();
    });
}

void WorldClientWindow::buildDiscordPanel() {
    discordPanel_ = new QWidget(this);
    auto* form = new QFormLayout(discordPanel_);
    form->setContentsMargins(0, 0, 0, 0);
    auto named = [](QWidget* w, const char* object, const char* spoken) {
        w->setObjectName(object);
        w->setAccessibleName(CardText(spoken));
        return w;
    };
    token_ = new QLineEdit(discordPanel_);
    token_->setEchoMode(QLineEdit::Password);
    token_->setPlaceholderText(CardText(CARD_TEXT("Card", "paste the bot's token")));
    form->addRow(CardText(CARD_TEXT("Card", "Bot &token:")),
                 named(token_, "Token", CARD_TEXT("Card", "Bot token")));
    discordChannel_ = new QComboBox(discordPanel_);
    // Stays disabled until showDiscordChannels sees at least one channel.
    discordChannel_->setEnabled(false);
    form->addRow(CardText(CARD_TEXT("Card", "C&hannel:")),
                 named(discordChannel_, "DiscordChannel", CARD_TEXT("Card", "Channel")));
    discordConnect_ = new QPushButton(CardText(CARD_TEXT("Card", "&Connect")), discordPanel_);
    discordDisconnect_ = new QPushButton(CardText(CARD_TEXT("Card", "&Disconnect")), discordPanel_);
    discordDropWaiting_ =
        new QPushButton(CardText(CARD_TEXT("Card", "D&rop waiting lines")), discordPanel_);
    discordDropWaiting_->setToolTip(
        CardText(CARD_TEXT("Card", "Forget what the host has said that has not gone out yet")));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        named(discordDropWaiting_, "DiscordDropWaiting", CARD_TEXT("Card", "Drop waiting lines")));
    buttons->addStretch(1);
    buttons->addWidget(named(discordConnect_, "DiscordConnect", CARD_TEXT("Card", "Connect")));
    buttons->addWidget(
        named(discordDisconnect_, "DiscordDisconnect", CARD_TEXT("Card", "Disconnect")));
    form->addRow(buttons);
    layout()->addWidget(discordPanel_);

    connect(discordConnect_, &QPushButton::clicked, this, &WorldClientWindow::connectToDiscord);
    connect(token_, &QLineEdit::returnPressed, this, &WorldClientWindow::connectToDiscord);
    // activated fires only on the host's own choice, so the list refills in showDiscordChannels
    // never pick a channel.
    connect(discordChannel_, &QComboBox::activated, this, &WorldClientWindow::chooseDiscordChannel);
    connect(discordDropWaiting_, &QPushButton::clicked, this,
            [this] { network_->discord->clearQueue(); });
    connect(discordDisconnect_, &QPushButton::clicked, this, [this] {
        network_->discord->disconnectFromServer();
        showState();
    });
}

// The token kept from the last run fills the box; on Discord, the bot connects with it.
void WorldClientWindow::loadToken() {
    // A temporary store is enough: the callback captures only a guarded pointer to the window, not
    // the store.
    TokenStore(network_->keyringService)
        .load([window = QPointer<WorldClientWindow>(this)](const QString& token,
                                                           const QString& problem) {
            // The QPointer is null if the window was deleted before the keyring answered.
            if (!window)
                return;
            window->keyringProblem_ = problem;
            // A token the host has already typed is not overwritten. An automatic connect happens
            // only when Discord is current and still offline.
            if (!token.isEmpty() && window->token_->text().isEmpty()) {
                window->token_->setText(token);
                if (window->onDiscord() &&
                    window->network_->discord->state() == lexitile::DiscordWorld::State::Offline)
                    window->connectToDiscord();
            }
            window->showState();
        });
}

bool WorldClientWindow::connectToDiscord() {
    // Trimmed, so spaces or a newline pasted along with the token are not sent.
    const QString token = token_->text().trimmed();
    if (token.isEmpty()) {
        problem_->setText(CardText(kNoToken));
        return false;
    }
    problem_->clear();
    const lexitile::WorldClientSettings& s = network_->settings;
    network_->discord->connectTo(token, QString::fromStdString(s.discordServer),
                                 QString::fromStdString(s.discordChannel));
    // The token is saved on every connect attempt, before it is known whether Discord accepts it.
    TokenStore(network_->keyringService)
        .save(token, [window = QPointer<WorldClientWindow>(this)](const QString& problem) {
            if (!window)
                return;
            window->keyringProblem_ = problem;
            window->showState();
        });
    showWorld();
    return true;
}

// Fills the channel box from the Discord world's channels, with a "(choose a channel)" first item
// when the chosen channel id is not among them. Example: with three channels and the chosen id on
// the second, current is 1 and there is no first item. With no match, the first item comes first
// and the channels fill indices 1 to 3, with index 0 shown.
void WorldClientWindow::showDiscordChannels() {
    const auto channels = network_->discord->channels();
    QStringList names;
    // Each label has the form "server › #channel". These same strings are compared below.
    for (const auto& c : channels)
        names << c.guildName + QString::fromUtf8(" \u203A #") + c.channelName;
    const QString chosen = network_->discord->channelId();
    int current = -1;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].channelId == chosen)
            current = static_cast<int>(i);
    }
    if (current < 0)
        names.prepend(CardText(kChooseChannel));
    // The box is rebuilt only when the labels change, so frequent state updates do not reset what
    // the host sees.
    if (names != shownChannels_) {
        shownChannels_ = names;
        // Keeps the clear and refill from emitting index changes while the box is rebuilt.
        const QSignalBlocker quiet(discordChannel_);
        discordChannel_->clear();
        if (current < 0)
            discordChannel_->addItem(CardText(kChooseChannel));
        // Each item carries the guild id and the channel id, which chooseDiscordChannel reads
        // back.
        for (const auto& c : channels)
            discordChannel_->addItem(c.guildName + QString::fromUtf8(" \u203A #") + c.channelName,
                                     QStringList{c.guildId, c.channelId});
        discordChannel_->setCurrentIndex(current < 0 ? 0 : current);
    }
    discordChannel_->setEnabled(!channels.empty());
}

void WorldClientWindow::chooseDiscordChannel(int index) {
    const QStringList ids = discordChannel_->itemData(index).toStringList();
    // The first item has no data, so choosing it does nothing.
    if (ids.size() != 2)
        return;
    network_->settings.discordServer = ids[0].toStdString();
    network_->settings.discordChannel = ids[1].toStdString();
    saveSettings();
    network_->discord->choose(ids[0], ids[1]);
}

// Only for a window built with a network bundle, since the settings folder comes from network_.
void WorldClientWindow::placeBeside(const QWidget* card) {
    WindowPlaces::place(this, card, QString::fromStdString(network_->settingsDir),
                        WindowPlaces::Kind::Chat);
}

void WorldClientWindow::chooseClient(int index) {
    using Client = lexitile::WorldClientSettings::Client;
    const bool irc = index == 1;
    // Index 2 without a Discord world is treated as practice.
    const bool discord = index == 2 && network_->discord;
    network_->settings.client = irc ? Client::Irc : discord ? Client::Discord : Client::Practice;
    if (irc) {
        network_->world.switchTo(network_->irc);
    } else if (discord) {
        network_->world.switchTo(*network_->discord);
    } else {
        network_->world.switchTo(practice_);
    }
    saveSettings();
    showWorld();
}

// The transcript is cleared and refilled from the current world's kept lines, so switching clients
// shows that world's own history.
void WorldClientWindow::showWorld() {
    const bool irc = onNetwork();
    const bool discord = onDiscord();
    setWindowTitle(irc       ? CardText(kNetworkTitle)
                   : discord ? CardText(kDiscordTitle)
                             : CardText(kTitle));
    practicePanel_->setVisible(!irc && !discord);
    if (networkPanel_)
        networkPanel_->setVisible(irc);
    if (discordPanel_)
        discordPanel_->setVisible(discord);
    transcript_->clear();
    if (discord) {
        for (const auto& line : network_->discord->lines())
            showLine(line);
    } else if (irc) {
        for (const auto& line : network_->irc.session().lines()) {
            showLine(line);
        }
    } else {
        for (const auto& line : practice_.lines())
            showLine(line);
    }
    showState();
}

void WorldClientWindow::showState() {
    QString text;
    if (onDiscord()) {
        using State = lexitile::DiscordWorld::State;
        lexitile::DiscordWorld& discord = *network_->discord;
        text = fromUtf8(discord.statusText());
        if (!keyringProblem_.isEmpty())
            text += "\n" + keyringProblem_;
        // Failed counts as idle like Offline: the button offers Connect and Disconnect is
        // disabled.
        const bool idle = discord.state() == State::Offline || discord.state() == State::Failed;
        discordConnect_->setText(idle ? CardText(CARD_TEXT("Card", "&Connect"))
                                      : CardText(CARD_TEXT("Card", "Re&connect")));
        discordDisconnect_->setEnabled(!idle);
        discordDropWaiting_->setEnabled(discord.LinesWaiting() > 0);
        showDiscordChannels();
    } else if (onNetwork()) {
        const auto state = network_->irc.session().state();
        using State = lexitile::IrcSession::State;
        text = fromUtf8(network_->irc.session().statusText());
        const bool idle = state == State::Offline || state == State::Failed;
        connect_->setText(idle ? CardText(CARD_TEXT("Card", "&Connect"))
                               : CardText(CARD_TEXT("Card", "Re&connect")));
        disconnect_->setEnabled(!idle);
        dropWaiting_->setEnabled(network_->irc.session().queued() > 0);
        showNick();
    } else if (!playersProblem_.isEmpty() || !players_) {
        // In a practice-only window players_ is null, so the line shows playersProblem_, which is
        // empty there.
        text = playersProblem_;
    } else if (players_->value() == 0) {
        text = CardText(kNoPlayers);
    } else {
        // Example: 3 players gives "3 computer players answer each round by ESP."
        text = CardText(kPlayersPlay).arg(players_->value());
    }
    state_->setText(text);
    // The label's name says what it is; a screen reader reads where things stand from its
    // description, and hears it change.
    state_->setAccessibleDescription(text);
}

// Players message the nick in use: a changed one is shown beside the box and told once.
void WorldClientWindow::showNick() {
    const lexitile::IrcSession& session = network_->irc.session();
    // The session's nick is converted by Cp1252ToUtf8 before it is shown.
    const QString inUse = fromUtf8(lexitile::Cp1252ToUtf8(session.nick()));
    if (!session.nickTaken()) {
        nickInUse_->clear();
        using State = lexitile::IrcSession::State;
        // Once the session is joining or in the channel without a clash, toldNick_ is cleared, so
        // a later clash onto the same nick is announced again.
        if (session.state() == State::Joining || session.state() == State::InChannel)
            toldNick_.clear();
        return;
    }
    nickInUse_->setText(CardText(kNickInUse).arg(inUse));
    // Each nick in use is announced only once, however often the state is redrawn.
    if (inUse == toldNick_)
        return;
    toldNick_ = inUse;
    const QString asked = fromUtf8(lexitile::Cp1252ToUtf8(session.config().nick));
    auto* box = new QMessageBox(QMessageBox::Information, CardText(kNickTakenTitle),
                                CardText(kNickTaken).arg(asked, inUse), QMessageBox::Ok, this);
    box->setObjectName("NickTakenBox");
    box->setTextFormat(Qt::PlainText);
    // The box is parented to the window and deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not modal: the round goes on while the box waits to be read.
    box->setModal(false);
    box->show();
    // Hands the asked nick and the nick in use to any listener.
    emit nickTaken(asked, inUse);
}

void WorldClientWindow::showLine(const std::string& line) {
    QScrollBar* bar = transcript_->verticalScrollBar();
    // The transcript follows new lines only when it was already at the end. If the host has
    // scrolled up to read, the view stays where it is.
    const bool atEnd = bar->value() == bar->maximum();
    transcript_->appendPlainText(fromUtf8(line));
    if (atEnd)
        bar->setValue(bar->maximum());
}

bool WorldClientWindow::connectToNetwork() {
    using lexitile::WorldClientSettings;
    const std::string server = server_->text().trimmed().toStdString();
    const std::string nick = nick_->text().trimmed().toStdString();
    const std::string channel = channel_->text().trimmed().toStdString();
    // Checked in the order server, nick, channel. The first problem found is shown, and nothing is
    // saved or connected.
    for (const std::string& problem :
         {WorldClientSettings::ServerProblem(server), WorldClientSettings::NickProblem(nick),
          WorldClientSettings::ChannelProblem(channel)}) {
        if (!problem.empty()) {
            problem_->setText(fromUtf8(problem));
            return false;
        }
    }
    WorldClientSettings& s = network_->settings;
    s.server = server;
    s.port = port_->value();
    s.tls = tls_->isChecked();
    s.nick = nick;
    s.channel = channel;
    problem_->clear();
    // Settings are saved before connecting. A failed save only shows on problem_ and does not stop
    // the connection.
    saveSettings();
    network_->irc.connectTo(lexitile::IrcConfig{server, s.effectivePort(), s.tls, nick, channel,
                                                password_->text().toStdString()});
    showWorld();
    return true;
}

// Write returns an empty string when the settings were saved.
void WorldClientWindow::saveSettings() {
    const std::string problem = network_->settings.Write(network_->settingsDir);
    if (!problem.empty())
        problem_->setText(CardText(kNotSaved) + fromUtf8(problem));
}

void WorldClientWindow::send() {
    const std::string name = playerName_->text().toStdString();
    const std::string text = message_->text().toStdString();
    // Always sent through the practice world; esp and speak return a problem text, which is empty
    // when the message went out.
    const std::string problem =
        asEsp_->isChecked() ? practice_.esp(name, text) : practice_.speak(name, text);
    problem_->setText(QString::fromStdString(problem));
    // On a refusal the message stays in the box so the host can correct it.
    if (problem.empty())
        message_->clear();
}

void WorldClientWindow::applyHostName() {
    if (practice_.setHostName(hostName_->text().toStdString())) {
        problem_->clear();
    } else {
        problem_->setText(
            CardText(CARD_TEXT("Card", "The host avatar's name cannot be empty or hold a colon.")));
    }
    // The box is rewritten with the name the practice world now holds, so a refused name gives way
    // to the one still in force.
    hostName_->setText(fromUtf8(practice_.hostName()));
}
