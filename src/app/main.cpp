#include <QApplication>
#include <QDir>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "core/possible/PossibleWords.h"
#include "core/shell/Card.h"
#include "core/shell/CommandLine.h"
#include "core/shell/ExtrasSettings.h"
#include "core/shell/Settings.h"
#include "core/shell/StdRandom.h"
#include "core/shell/SystemClock.h"
#include "core/spelling/LanguageSpeller.h"
#include "core/worldlink/Global.h"
#include "engines/LanguageSwitch.h"
#include "engines/NuspellEngine.h"
#include "engines/PracticeWorld.h"
#include "engines/SwitchableWorld.h"
#include "engines/WorldClientSettings.h"
#include "engines/community/CommunityResults.h"
#include "engines/network/DiscordWorld.h"
#include "engines/network/IrcWorld.h"
#include "engines/results/ResultsPageCommand.h"
#include "engines/results/SqliteResultsStore.h"
#include "ui/CardLanguage.h"
#include "ui/ChannelTexts.h"
#include "ui/CommunityView.h"
#include "ui/Lexitile.h"
#include "ui/LiveView.h"
#include "ui/PracticePlayersDriver.h"
#include "ui/ResultsView.h"
#include "ui/SignalCloser.h"
#include "ui/WorldClientWindow.h"

namespace {
// A Wayland window can neither place itself nor stay on top: use XWayland where there is one.
void preferXcbOnWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}
}  // namespace

int main(int argc, char* argv[]) {
    // Everything but the card itself is done before Qt is asked for a display.
    const lexitile::CommandLine line = lexitile::ReadCommandLine({argv, argv + argc});
    switch (line.action) {
        case lexitile::CommandLine::Action::Help:
            std::cout << lexitile::UsageText();
            return 0;
        case lexitile::CommandLine::Action::Version:
            std::cout << "lexitile " << LEXITILE_VERSION << '\n';
            return 0;
        case lexitile::CommandLine::Action::Wrong:
            std::cerr << "lexitile: " << line.problem << "\n\n" << lexitile::UsageText();
            return 2;
        case lexitile::CommandLine::Action::ResultsPage: {
            // The community's views too when a server is set: its password from the keyring
            // (which needs Qt's event loop, not a display), or else libpq's own password file.
            lexitile::CommunitySettings community =
                ReadCommunitySettings(lexitile::SettingsFolder());
            if (community.isSet()) {
                QCoreApplication keyring(argc, argv);
                community.password = CommunityPasswordNow().toStdString();
            }
            return lexitile::WriteResultsPageCommand(line, std::filesystem::current_path(),
                                                     lexitile::SystemClock().utcNow(), std::cerr,
                                                     community);
        }
        case lexitile::CommandLine::Action::Card:
            break;
    }
    preferXcbOnWayland();
    QApplication app(argc, argv);
    QApplication::setApplicationName("lexitile");

    lexitile::Card card;
    card.workingDir = QDir::currentPath().toStdString();
    card.settingsDir = lexitile::SettingsFolder();
    Lexitile::describeScreen(card);
    // The card's own texts are made with its window, in the language read here.
    lexitile::Card extras;
    extras.settingsDir = card.settingsDir;
    lexitile::ReadExtras(extras);
    const CardLanguage cardLanguage(QString::fromStdString(extras.cardLanguage));

    lexitile::SystemClock clock;
    lexitile::StdRandom random;
    lexitile::PracticeWorld practice;
    lexitile::IrcWorld irc;
    lexitile::DiscordWorld discord;
    lexitile::SwitchableWorld world(practice);
    lexitile::WorldClientSettings worldSettings =
        lexitile::WorldClientSettings::Read(card.settingsDir);
    lexitile::NuspellEngine dictionary;
    lexitile::LanguageSpeller speller(dictionary);
    // Read off the window's thread from the moment the card has loaded (in the language it
    // plays), so the first chosen word finds it ready.
    lexitile::PossibleWords possible(
        lexitile::LanguageSwitch::SourcesOf(lexitile::UsEnglish(), card.workingDir));
    lexitile::LanguageSwitch languages(dictionary, speller, possible, card.workingDir);
    lexitile::SqliteResultsStore results(card.workingDir / lexitile::SqliteResultsStore::kFileName,
                                         clock.utcNow());
    // The community's server, when one is set, beside the local file (which is written first).
    lexitile::CommunityResults community(results,
                                         card.workingDir / lexitile::CommunityOutbox::kFileName);
    // What is said to the players follows the game's language.
    const ChannelTexts channelTexts;
    Lexitile window(card, {.clock = clock,
                           .random = random,
                           .world = &world,
                           .spell = &speller,
                           .possible = &possible,
                           .results = &community,
                           .languages = &languages,
                           .texts = &channelTexts});
    CommunityView communityView(window, community);
    LiveView live(window);
    window.results()->onWindowMade(
        [&communityView](ResultsWindow* made) { communityView.addTabTo(made); });
    std::unique_ptr<PracticePlayersDriver> players;
    int playerCount = 0;
    auto setPlayers = [&players, &practice, &card, &playerCount](int count) {
        players.reset();
        playerCount = count;
        players = std::make_unique<PracticePlayersDriver>(practice, count, *card.language);
        players->followHouse(&card.house);
        return players->status();
    };
    // The players play in the card's language: a new language, new players of the same number.
    // Discord's acknowledgements too, where the player's own language is not known.
    languages.alsoFollow = [&](const lexitile::Language& language) {
        if (players)
            setPlayers(playerCount);
        discord.speakIn(&channelTexts, language.code);
    };
    WorldClientWindow worldWindow(
        practice, {irc, world, worldSettings, card.settingsDir, setPlayers, &discord});
    // The card's status line says so too: it is where the host looks during a round.
    QObject::connect(
        &worldWindow, &WorldClientWindow::nickTaken, &window,
        [&window, &card](const QString& asked, const QString& inUse) {
            window.run(
                [&] { lexitile::AvatarNameTaken(card, asked.toStdString(), inUse.toStdString()); });
        });
    SignalCloser closer([&window] { window.requestClose(Lexitile::CloseCause::Signal); });

    window.load();
    discord.speakIn(&channelTexts, card.language->code);
    possible.start();
    communityView.start();
    live.start();
    worldWindow.placeBeside(&window);
    worldWindow.show();
    if (worldSettings.client == lexitile::WorldClientSettings::Client::Irc &&
        !worldSettings.server.empty()) {
        worldWindow.connectToNetwork();
    }
    // The card is the program: closing it ends the run, whatever else is open.
    QObject::connect(&window, &Lexitile::closed, &app, &QApplication::quit);
    const int status = app.exec();
    // A file that could not be saved is a failure to whoever started the program (a session
    // manager, a script), not only to the host who was told.
    return status != 0 ? status : window.savedAll() ? 0 : 1;
}
