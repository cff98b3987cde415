#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "core/worldlink/Global.h"
#include "engines/PracticeWorld.h"
#include "engines/SwitchableWorld.h"
#include "engines/WorldClientSettings.h"
#include "engines/network/DiscordWorld.h"
#include "engines/network/IrcWorld.h"
#include "integration/IrcServer.h"
#include "integration/ScriptedPlayer.h"
#include "integration/discord/DiscordStandIn.h"
#include "support/TempFolder.h"
#include "ui/TokenStore.h"
#include "ui/WorldClientWindow.h"

// Defined elsewhere in the test program; each test file registers its own factory through it.
int registerUiTest(QObject* (*make)());

// The world client window: choosing the world, the network settings, the practice players.
class WorldClientTest : public QObject {
    Q_OBJECT

    struct Setup {
        // The window gets this folder's path; tests read the settings file back from it to see
        // what was kept.
        lexitile::test::TempFolder folder;
        lexitile::PracticeWorld practice;
        lexitile::IrcWorld irc;
        lexitile::DiscordWorld discord;
        // The window moves this between the three worlds as the Client box changes.
        lexitile::SwitchableWorld world{practice};
        lexitile::WorldClientSettings settings;
        // Each count the window hands the callback, in order; the callback returns "too many"
        // above 5 and an empty string otherwise, e.g. 6 gives "too many", which then shows as the
        // state.
        std::vector<int> playerCounts;
        std::unique_ptr<WorldClientWindow> window;

        // Reads the settings as they stand now, so a test changes them first; the window is shown
        // so visibility checks hold.
        void open() {
            window = std::make_unique<WorldClientWindow>(
                practice,
                WorldClientWindow::Network{irc, world, settings, folder.path().string(),
                                           [this](int count) {
                                               playerCounts.push_back(count);
                                               return QString(count > 5 ? "too many" : "");
                                           },
                                           &discord, "lexitile-test"});
            window->show();
        }
        template <typename T>
        T* find(const char* name) const {
            // findChild returns nullptr when no child has that name; callers use the result
            // directly.
            return window->findChild<T*>(name);
        }
        QString state() const { return find<QLabel>("State")->text(); }
    };

private slots:
    void practiceWorldNamesItsControls_data();
    void practiceWorldNamesItsControls();
    void practiceWorldSendsAsAPlayer();
    void choosingTheNetworkMovesTheCardsLinkAndIsRemembered() {
        Setup s;
        s.open();
        QCOMPARE(s.window->windowTitle(), QString("Practice world"));
        QVERIFY(&s.world.current() == &s.practice);
        // Index 1 is the chat network: the card's link moves to the IRC world and the choice is
        // written to the settings file.
        s.find<QComboBox>("Client")->setCurrentIndex(1);
        QVERIFY(&s.world.current() == &s.irc);
        QCOMPARE(s.window->windowTitle(), QString("Chat network"));
        QVERIFY(s.find<QLineEdit>("Nick")->isVisible());
        QVERIFY(!s.find<QLineEdit>("PlayerName")->isVisible());
        QCOMPARE(s.state(), QString("Not connected"));
        QCOMPARE(lexitile::WorldClientSettings::Read(s.folder.path().string()).client,
                 lexitile::WorldClientSettings::Client::Irc);

        // Opened again with those settings, the window starts on the network.
        Setup again;
        again.settings.client = lexitile::WorldClientSettings::Client::Irc;
        again.open();
        QVERIFY(&again.world.current() == &again.irc);
    }

    void connectingChecksTheSettingsAndKeepsNoPassword() {
        Setup s;
        s.settings.client = lexitile::WorldClientSettings::Client::Irc;
        s.open();
        s.find<QLineEdit>("Server")->setText("127.0.0.1");
        s.find<QLineEdit>("Nick")->setText("two words");
        // A nick with a space is refused before anything is sent, and the session stays offline.
        QVERIFY(!s.window->connectToNetwork());
        QVERIFY(s.find<QLabel>("Problem")->text().startsWith("A nick"));
        QCOMPARE(s.irc.session().state(), lexitile::IrcSession::State::Offline);

        s.find<QLineEdit>("Nick")->setText("Quizzer");
        // Port 1 makes the connection fail, so the state settles on the retry message while
        // Disconnect stays enabled.
        s.find<QSpinBox>("Port")->setValue(1);  // nothing listens there
        auto* password = s.find<QLineEdit>("Password");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        password->setText("sesame");
        s.find<QPushButton>("Connect")->click();
        QVERIFY(s.find<QLabel>("Problem")->text().isEmpty());
        // Nothing listens there: nothing was ever connected, so nothing was lost.
        QTRY_COMPARE(s.state(),
                     QString("Could not connect: connection refused; trying again soon"));
        QVERIFY(s.find<QPushButton>("Disconnect")->isEnabled());
        // The saved file holds the nick and port but not the password typed in.
        const std::string saved = s.folder.read(lexitile::WorldClientSettings::kFileName);
        QVERIFY(saved.find("nick=Quizzer") != std::string::npos);
        QVERIFY(saved.find("port=1") != std::string::npos);
        QVERIFY(saved.find("sesame") == std::string::npos);
        // What the host says meanwhile waits, until the host drops it.
        auto* drop = s.find<QPushButton>("DropWaiting");
        QVERIFY(!drop->isEnabled());
        std::string first, text = "Round One";
        // Mode 0 sends a line; not connected, it is queued and shown with "(waiting to go out)",
        // and DropWaiting is enabled only while something waits.
        s.irc.DapiCommunicate(lexitile::kAppTitle, 0, first, text);
        QCOMPARE(s.irc.session().queued(), std::size_t{1});
        QCOMPARE(s.window->transcript()->toPlainText().split('\n').last(),
                 QString("Quizzer: Round One (waiting to go out)"));
        QVERIFY(drop->isEnabled());
        drop->click();
        QCOMPARE(s.irc.session().queued(), std::size_t{0});
        QVERIFY(!drop->isEnabled());
        s.find<QPushButton>("Disconnect")->click();
        QCOMPARE(s.state(), QString("Not connected"));
    }

    void aScreenReaderHearsWhereTheConnectionStands() {
        Setup s;
        s.open();
        QAccessibleInterface* state =
            QAccessible::queryAccessibleInterface(s.find<QLabel>("State"));
        QVERIFY(state);
        // The label's accessible name stays fixed while its description follows the text shown.
        auto check = [&](const QString& shown) {
            QCOMPARE(s.state(), shown);
            QCOMPARE(state->text(QAccessible::Name), QString("Connection state"));
            QCOMPARE(state->text(QAccessible::Description), shown);
        };
        // The window opens with 3 computer players.
        check("3 computer players answer each round by ESP.");
        s.find<QSpinBox>("Players")->setValue(0);
        check("No computer players: the players are whoever types below.");
        s.find<QComboBox>("Client")->setCurrentIndex(1);
        check("Not connected");
        s.find<QLineEdit>("Server")->setText("127.0.0.1");
        s.find<QSpinBox>("Port")->setValue(1);  // nothing listens there
        s.find<QPushButton>("Connect")->click();
        QTRY_VERIFY(s.state().startsWith("Could not connect"));
        check(s.state());
    }

    // On a real server where someone holds the host's nick.
    void aTakenNickIsShownBesideTheBoxAndToldOnce() {
        lexitile::test::IrcServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        // The squatter holds "Host" first, so the window's connection ends up as Host_.
        lexitile::test::ScriptedPlayer squatter("Host", server.port());
        QVERIFY(squatter.join());
        Setup s;
        s.settings.client = lexitile::WorldClientSettings::Client::Irc;
        s.open();
        QSignalSpy told(s.window.get(), &WorldClientWindow::nickTaken);
        s.find<QLineEdit>("Server")->setText("127.0.0.1");
        s.find<QSpinBox>("Port")->setValue(server.port());
        s.find<QLineEdit>("Nick")->setText("Host");
        s.find<QPushButton>("Connect")->click();
        QTRY_COMPARE(s.state(), QString("In #lexitile as Host_ (Host was taken)"));
        QCOMPARE(s.find<QLabel>("NickInUse")->text(), QString("in use: Host_"));
        // The nick box keeps the nick asked for, not the one in use.
        QCOMPARE(s.find<QLineEdit>("Nick")->text(), QString("Host"));  // what the host asks for
        QCOMPARE(told.count(), 1);
        QCOMPARE(told[0], (QVariantList{"Host", "Host_"}));
        auto* box = s.window->findChild<QMessageBox*>("NickTakenBox");
        QVERIFY(box && box->isVisible());
        QVERIFY(!box->isModal());  // the round goes on behind it
        QVERIFY(box->text().contains("/msg Host_ words"));

        // Further news of the same connection tells nothing again.
        std::string first, text = "Round One";
        // Sending after the collision must not raise the signal or open a second box once the
        // queue has drained.
        s.irc.DapiCommunicate(lexitile::kAppTitle, 0, first, text);
        QTRY_COMPARE(s.irc.session().queued(), std::size_t{0});
        QCOMPARE(told.count(), 1);
        QCOMPARE(s.window->findChildren<QMessageBox*>("NickTakenBox").size(), 1);

        // Back under the nick asked for, the window says nothing of it any more.
        squatter.raw("QUIT :bye\r\n");
        // With the squatter gone, connecting again gets "Host" and the in-use label is cleared
        // without a new signal.
        QTRY_VERIFY(!squatter.connected());
        s.find<QPushButton>("Connect")->click();
        QTRY_COMPARE(s.state(), QString("In #lexitile as Host"));
        QVERIFY(s.find<QLabel>("NickInUse")->text().isEmpty());
        QCOMPARE(told.count(), 1);
    }

    // Against the loopback stand-in of Discord: the host pastes the token, connects, picks
    // the channel among those the bot may post in; the token is kept nowhere of ours.
    void discordConnectsListsTheChannelsAndKeepsTheChoice() {
        lexitile::test::DiscordStandIn discord;
        QVERIFY2(discord.start(), qPrintable(discord.error()));
        Setup s;
        s.open();
        s.find<QComboBox>("Client")->setCurrentIndex(2);
        QVERIFY(&s.world.current() == &s.discord);
        QCOMPARE(s.window->windowTitle(), QString("Discord"));
        QVERIFY(s.find<QLineEdit>("Token")->isVisible());
        QVERIFY(!s.find<QLineEdit>("Nick")->isVisible());
        QCOMPARE(s.find<QLineEdit>("Token")->echoMode(), QLineEdit::Password);
        // Without a token the connect call fails at once with a problem message.
        QVERIFY(!s.window->connectToDiscord());
        QVERIFY(s.find<QLabel>("Problem")->text().startsWith("Paste the bot's token first"));

        s.find<QLineEdit>("Token")->setText(discord.token());
        s.find<QPushButton>("DiscordConnect")->click();
        QTRY_VERIFY(s.state().startsWith("Connected as Lexi: choose a channel"));
        auto* channel = s.find<QComboBox>("DiscordChannel");
        // A placeholder entry plus two channels; once one is chosen the placeholder goes, leaving
        // 2.
        QTRY_COMPARE(channel->count(), 3);
        QCOMPARE(channel->itemText(0), QString("(choose a channel)"));
        QCOMPARE(channel->itemText(1), QString::fromUtf8("Word Games \u203A #lexitile"));
        channel->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // test emits it by hand.
        emit channel->activated(1);
        QTRY_VERIFY(s.state().startsWith("In #lexitile on Word Games as Lexi"));
        QCOMPARE(channel->count(), 2);
        const auto saved = lexitile::WorldClientSettings::Read(s.folder.path().string());
        QCOMPARE(saved.client, lexitile::WorldClientSettings::Client::Discord);
        QCOMPARE(saved.discordChannel, std::string("100000000000000011"));

        std::string first, text = "Round One";
        s.discord.DapiCommunicate(lexitile::kAppTitle, 0, first, text);
        QTRY_COMPARE(s.discord.LinesWaiting(), std::size_t{0});
        QCOMPARE(s.window->transcript()->toPlainText().split('\n').last(),
                 QString("Lexi: Round One"));
        // The token must appear in none of the settings file, the transcript or the state text.
        const std::string token = discord.token().toStdString();
        QVERIFY(s.folder.read(lexitile::WorldClientSettings::kFileName).find(token) ==
                std::string::npos);
        QVERIFY(!s.window->transcript()->toPlainText().contains(discord.token()));
        QVERIFY(!s.state().contains(discord.token()));
        s.find<QPushButton>("DiscordDisconnect")->click();
        // Only the first line of the state is checked after disconnecting.
        QCOMPARE(s.state().section('\n', 0, 0), QString("Not connected"));
        // Removes the token from the keyring so nothing is left behind after the test.
        TokenStore("lexitile-test").forget();  // a desktop with a keyring keeps no test token
    }

    void thePlayersSpinSetsTheComputerPlayers() {
        Setup s;
        s.open();
        // Opening the window already reports the default count of 3 once.
        QCOMPARE(s.playerCounts, std::vector<int>{3});
        s.find<QSpinBox>("Players")->setValue(6);
        QCOMPARE(s.playerCounts, (std::vector<int>{3, 6}));
        QCOMPARE(s.state(), QString("too many"));
        QCOMPARE(lexitile::WorldClientSettings::Read(s.folder.path().string()).players, 6);
    }
};

// Each row pairs a control's object name with the accessible name it must give.
void WorldClientTest::practiceWorldNamesItsControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("transcript") << "Transcript"
                                << "Chat";
    QTest::newRow("host") << "HostName"
                          << "Host avatar name";
    QTest::newRow("player") << "PlayerName"
                            << "Player name";
    QTest::newRow("message") << "Message"
                             << "Message";
}

void WorldClientTest::practiceWorldNamesItsControls() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    lexitile::PracticeWorld world;
    // The one-argument window shows only the practice world's controls.
    WorldClientWindow window(world);
    QWidget* control = window.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), spoken);
}

void WorldClientTest::practiceWorldSendsAsAPlayer() {
    lexitile::PracticeWorld world;
    WorldClientWindow window(world);
    window.show();
    auto* name = window.findChild<QLineEdit*>("PlayerName");
    auto* message = window.findChild<QLineEdit*>("Message");
    // Enter on the message sends it privately, "ESP from Ann"; with InPublic checked, Send gives
    // "Ann: ..."; a name with a colon is refused, so the problem label is set, the message text
    // stays and nothing reaches the transcript.
    QTest::keyClicks(name, "Ann");
    QTest::keyClicks(message, "cat dog");
    QTest::keyClick(message, Qt::Key_Return);
    window.findChild<QRadioButton*>("InPublic")->setChecked(true);
    QTest::keyClicks(message, "hello \u00A5");
    window.findChild<QPushButton*>("Send")->click();
    name->setText("Bad:name");
    QTest::keyClicks(message, "sneaky");
    QTest::keyClick(message, Qt::Key_Return);
    QCOMPARE(window.transcript()->toPlainText(),
             QString::fromUtf8("ESP from Ann: cat dog\nAnn: hello \u00A5"));
    QVERIFY(!window.findChild<QLabel*>("Problem")->text().isEmpty());
    QCOMPARE(message->text(), QString("sneaky"));
}

namespace {
// The unused constant makes the registration call run during static initialisation.
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new WorldClientTest; });
}

#include "WorldClientTest.moc"
