// The Discord world client against the loopback stand-in of Discord's gateway and HTTP API,
// with scripted players answering by /answer and by direct message.
#include "engines/network/DiscordWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <mutex>

#include "core/game/RoundEnd.h"
#include "core/game/StartUp.h"
#include "core/rounds/Countdown.h"
#include "core/rounds/RoundStart.h"
#include "core/shell/Announcement.h"
#include "core/shell/SystemClock.h"
#include "core/text/CodePage.h"
#include "core/worldlink/Global.h"
#include "engines/NuspellEngine.h"
#include "engines/PracticeWorld.h"
#include "integration/discord/DiscordStandIn.h"
#include "support/ChooseInOrder.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"
#include "ui/ChannelTexts.h"

using namespace lexitile;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using Player = test::DiscordStandIn::Player;
using State = DiscordWorld::State;

namespace {

// Ids of the server and channel the tests join. The channel-choosing test shows they name
// #lexitile on Word Games.
const QString kChannel = "100000000000000011";
const QString kGuild = "100000000000000001";

bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

void runEventsFor(double seconds) {
    QEventLoop loop;
    // seconds becomes whole milliseconds, so 0.05 gives 50 ms and anything under 0.001 gives 0.
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

Player player(int n, const QString& nick, const QString& global = {}) {
    // n is zero-padded to five digits after a 13-digit prefix: n = 7 gives "600000000000000007"
    // and user name "user7". The player is never a bot.
    return Player{QString("6000000000000%1").arg(n, 5, 10, QChar('0')), "user" + QString::number(n),
                  global, nick, false};
}

// A message's text as Discord shows it: fences gone, escapes read.
std::vector<std::string> shownLines(const QJsonArray& messages) {
    std::vector<std::string> lines;
    for (const QJsonValue& m : messages) {
        // Each message is split into lines, and lines that are exactly a code fence are dropped.
        for (const QString& raw : m.toString().split('\n')) {
            if (raw == "```")
                continue;
            std::string line;
            const std::string bytes = raw.toStdString();
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                // A backslash before ASCII punctuation is removed: "\*x" becomes "*x". A backslash
                // at the end of a line or before a letter stays.
                if (bytes[i] == '\\' && i + 1 < bytes.size() &&
                    std::ispunct(static_cast<unsigned char>(bytes[i + 1])))
                    ++i;
                line += bytes[i];
            }
            lines.push_back(line);
        }
    }
    return lines;
}

// The card's way of letting events run, on the real clock.
class LoopPump : public EventPump {
public:
    // Always runs events for the full maxSeconds, whether or not anything is pending.
    void runPending(double maxSeconds) override { runEventsFor(maxSeconds); }
    void repaint() override {}
};

class DiscordWorldTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(discord.start()) << discord.error().toStdString(); }

    bool inChannel(DiscordWorld& w, int timeoutMs = 10000) {
        return WaitUntil([&] { return w.state() == State::InChannel; }, timeoutMs);
    }
    static bool hasLine(const DiscordWorld& w, const std::string& line) {
        return std::find(w.lines().begin(), w.lines().end(), line) != w.lines().end();
    }
    // Polls state() until the response to id appears. On timeout the object is empty, so the
    // caller's expectations fail instead of hanging.
    QJsonObject responseTo(const QString& id) {
        QJsonObject found;
        WaitUntil([&] {
            found = discord.state().value("responses").toObject().value(id).toObject();
            return !found.isEmpty();
        });
        return found;
    }
    QJsonArray channelMessages(const QString& channel = kChannel) {
        // Messages are keyed by channel id, so other ids read a player's direct-message channel.
        return discord.state().value("messages").toObject().value(channel).toArray();
    }

    test::DiscordStandIn discord;
};

// The card, its ports and a real spell checker, speaking through the Discord world client.
class DiscordRound : public DiscordWorldTest {
protected:
    // The fake ports get the Discord client as their world and a real spell checker. Each pump
    // runs 50 ms of real events so network traffic progresses while the card waits. Because
    // connectTo gets a guild and a channel, the client goes straight into the channel instead of
    // offering a choice.
    void SetUp() override {
        DiscordWorldTest::SetUp();
        ports.ports.world = &world;
        ports.ports.spell = &speller;
        ports.pump.onPump = [] { runEventsFor(0.05); };
        card.workingDir = work.path();
        card.settingsDir = work.path().string() + "/";
        StartUp(card, ports.ports);
        card.TimeLimitText = "1";
        world.connectTo(discord.token(), kGuild, kChannel);
        ASSERT_TRUE(inChannel(world));
    }

    // Keeps the lines that begin with "<own avatar name>: " and strips that prefix.
    std::vector<std::string> hostSaid() const {
        std::vector<std::string> said;
        const std::string me = world.OwnAvatarName() + ": ";
        for (const auto& line : world.lines()) {
            if (line.rfind(me, 0) == 0)
                said.push_back(line.substr(me.size()));
        }
        return said;
    }
    // Each step moves the fake clock one second, lets act run, delivers queued network events,
    // then ticks the card. The loop stops when the round is no longer running, or after 400 steps
    // at most.
    void runCountdown(const std::function<void(int)>& act) {
        for (int second = 1; card.RoundInProgress == 1 && second < 400; ++second) {
            ports.clock.advance(1.0);
            act(second);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            MyTimerTick(card, ports.ports);
        }
    }
    void choose(const std::string& word) {
        test::ChooseInOrder(card, ports.ports, ports.random, word);
    }

    test::TempFolder work;
    test::FakeWorld ports;
    DiscordWorld world;
    NuspellEngine speller{{.folders = {}, .preferred = "en_US"}};
    Card card;
};

// The same round in the practice world: what the card makes of the same answers there is what
// it must make of them on Discord.
std::vector<std::string> practiceScores(
    const std::vector<std::pair<std::string, std::string>>& espsUtf8,
    std::vector<std::string>& said) {
    // Plays the same word and the same answers on the fake clock in a practice world whose host is
    // named as on Discord. said collects the host's lines with the prefix stripped, and the card's
    // total scores are returned for comparison.
    test::TempFolder work;
    test::FakeWorld ports;
    PracticeWorld practice;
    practice.setHostName("Lexi");
    NuspellEngine speller{{.folders = {}, .preferred = "en_US"}};
    ports.ports.world = &practice;
    ports.ports.spell = &speller;
    Card card;
    card.workingDir = work.path();
    card.settingsDir = work.path().string() + "/";
    StartUp(card, ports.ports);
    card.TimeLimitText = "1";
    test::ChooseInOrder(card, ports.ports, ports.random, "startling");
    ShowWordClick(card, ports.ports);
    for (const auto& [name, words] : espsUtf8)
        practice.esp(name, words);
    for (int second = 1; card.RoundInProgress == 1 && second < 400; ++second) {
        ports.clock.advance(1.0);
        MyTimerTick(card, ports.ports);
    }
    for (const auto& line : practice.lines()) {
        // size > 6 skips lines that are only the prefix.
        if (line.rfind("Lexi: ", 0) == 0 && line.size() > 6)
            said.push_back(line.substr(6));
    }
    return card.TotalScore.items();
}

TEST_F(DiscordRound, ThirtyPlayersAreJudgedAsInThePracticeWorld) {
    const std::vector<std::string> answers = {"start tart tint",   "rant at startling xyzzy",
                                              "sting, tilts",      "salt slat last",
                                              "grant giant stain", "trails",
                                              "string instal",     "tall tallies",
                                              "lasting",           "starling startling",
                                              "tin tins",          "snag gnat"};
    std::vector<Player> players;
    std::vector<std::pair<std::string, std::string>> esps;
    choose("startling");
    ShowWordClick(card, ports.ports);
    ASSERT_EQ(card.RoundInProgress, 1);
    EXPECT_EQ(card.Host, "Lexi");
    std::vector<QString> ids;
    // Every third player (i % 3 == 0) has a server nickname, the next a global name with an
    // accented letter, the rest neither; the name the card should show follows the same rule.
    // Answers cycle through the 12 strings. Every fifth player (i = 4, 9, …, 29) answers by direct
    // message, so six answer that way and ids holds the other 24.
    for (int i = 0; i < 30; ++i) {
        players.push_back(player(i + 1, i % 3 == 0 ? QString("Nick%1").arg(i) : QString(),
                                 i % 3 == 1 ? QString("Glob\u00e9 %1").arg(i) : QString()));
        discord.join(players.back());
        // For example, i = 13 is player 14: answers[1] is "rant at startling xyzzy", and 13 % 3 ==
        // 1 makes the shown name "Globé 13".
        const std::string words = answers[static_cast<std::size_t>(i) % answers.size()];
        const std::string shown = i % 3 == 0   ? "Nick" + std::to_string(i)
                                  : i % 3 == 1 ? "Glob\u00e9 " + std::to_string(i)
                                               : "user" + std::to_string(i + 1);
        esps.emplace_back(shown, words);
        if (i % 5 == 4) {
            discord.directMessage(players.back(), QString::fromStdString(words));
        } else {
            ids.push_back(discord.slashAnswer(players.back(), QString::fromStdString(words)));
        }
    }
    ASSERT_TRUE(WaitUntil([&] {
        return std::count_if(world.lines().begin(), world.lines().end(),
                             [](const std::string& l) { return l.starts_with("ESP from "); }) == 30;
    }));
    for (const QString& id : ids) {
        const QJsonObject r = responseTo(id);
        EXPECT_EQ(r.value("type").toInt(), 4);
        EXPECT_EQ(r.value("data").toObject().value("flags").toInt(), 64);  // the player alone
        EXPECT_THAT(r.value("data").toObject().value("content").toString().toStdString(),
                    testing::MatchesRegex("Got [0-9] words? for round 1\\."));
    }
    runCountdown([](int) {});
    ASSERT_EQ(card.RoundInProgress, -1);
    // The channel is compared only after the client's queue of lines to send is empty.
    ASSERT_TRUE(WaitUntil([&] { return world.LinesWaiting() == 0; }));

    std::vector<std::string> practiceSaid;
    EXPECT_EQ(card.TotalScore.items(), practiceScores(esps, practiceSaid));
    EXPECT_EQ(card.TotalScore.count(), 30);
    // Every line the host said reached the channel, in order, as the practice world shows it,
    // but for Discord's own line on how to answer, right after "Hosted by ...".
    const auto said = hostSaid();
    auto howToAnswer = std::find(said.begin(), said.end(),
                                 "Send your words with /answer words: your words, or in a direct "
                                 "message to Lexi");
    ASSERT_NE(howToAnswer, said.end());
    EXPECT_THAT(*(howToAnswer - 1), testing::HasSubstr("Hosted by Lexi"));
    std::vector<std::string> withoutIt(said.begin(), howToAnswer);
    withoutIt.insert(withoutIt.end(), howToAnswer + 1, said.end());
    // Removing the line on how to answer leaves exactly what the practice world's host said.
    EXPECT_EQ(withoutIt, practiceSaid);
    EXPECT_EQ(shownLines(channelMessages()), said);
    // Several lines are batched into each channel message, so there are fewer than a third as many
    // messages as lines.
    EXPECT_LT(channelMessages().size(), static_cast<qsizetype>(said.size()) / 3);
    EXPECT_THAT(discord.state().value("problems").toArray(), ElementsAre());
}

// On the real clock, with every message taking a second and a half to reach the channel:
// the countdown starts when the letters are there, and an answer sent the moment "Time is up"
// reaches the channel still counts (the last answers are read two seconds after it).
TEST_F(DiscordRound, TheClockStartsWhenTheLettersHaveReachedTheChannel) {
    // Every post reaches the channel 1.5 s late, and one answer is sent the moment "Time is up"
    // arrives. The system clock and LoopPump make the card wait on real time.
    discord.slowMessages(1.5);
    discord.answerOnSeeing("Time is up", player(1, "Ann"), "tart");
    SystemClock clock;
    LoopPump pump;
    Ports real{ports.dialogs, clock, ports.random, pump, &world, &speller};
    choose("startling");
    ShowWordClick(card, real);
    ASSERT_EQ(card.RoundInProgress, 1);
    EXPECT_EQ(card.statusText, "Counting Down ...");
    // ShowWordClick has already waited for every line, including the letters, to go out.
    EXPECT_EQ(world.LinesWaiting(), 0u);
    double lettersAt = -1;
    // Each arrival is a pair [time, text]. The first text holding a code fence is taken as the
    // letters, and the round must start at or within one second after it arrived.
    for (const QJsonValue& arrived :
         discord.state().value("arrived").toObject().value(kChannel).toArray()) {
        if (arrived.toArray()[1].toString().contains("```") && lettersAt < 0)
            lettersAt = arrived.toArray()[0].toDouble();
    }
    ASSERT_GT(lettersAt, 0);
    EXPECT_GE(card.RoundStart, lettersAt);
    EXPECT_LT(card.RoundStart - lettersAt, 1.0);
    QElapsedTimer guard;
    guard.start();
    // Real time: 100 ms of events, then a tick, capped at 150 s.
    while (card.RoundInProgress == 1 && guard.elapsed() < 150000) {
        runEventsFor(0.1);
        MyTimerTick(card, real);
    }
    ASSERT_EQ(card.RoundInProgress, -1);
    EXPECT_TRUE(hasLine(world, "ESP from Ann: tart"));
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000004:Ann"));
}

// A dropped gateway resumes its session: answers sent meanwhile arrive, and an event Discord
// sends twice counts once.
TEST_F(DiscordRound, TheGatewayDroppedMidRoundResumesWithNoAnswerLostOrCountedTwice) {
    // Ann's first answer is in before the drop, and replayAgain(3) makes the resumed session
    // receive three old events again, so "start" must still appear once. Bob's slash answer and
    // Ann's direct message are sent while the client waits. At second 20 of the fake countdown,
    // the test waits up to 20 s of real time for the client to be back in the channel.
    const Player ann = player(1, "Ann"), bob = player(2, "Bob");
    choose("startling");
    ShowWordClick(card, ports.ports);
    discord.slashAnswer(ann, "start");
    ASSERT_TRUE(WaitUntil([&] { return hasLine(world, "ESP from Ann: start"); }));
    discord.replayAgain(3);
    discord.dropGateway();
    std::string whileWaiting;
    ASSERT_TRUE(WaitUntil([&] {
        whileWaiting = world.statusText();
        return world.state() == State::Waiting;
    }));
    // Cut with no close frame: no reason of Discord's, so the host is told what happened.
    EXPECT_EQ(whileWaiting, "Connection lost (the connection was cut); trying again soon");
    discord.slashAnswer(bob, "rant at startling");
    discord.directMessage(ann, "tart tint");
    runCountdown([&](int second) {
        if (second == 20) {
            ASSERT_TRUE(inChannel(world, 20000));
        }
    });
    ASSERT_EQ(card.RoundInProgress, -1);
    EXPECT_EQ(
        std::count(world.lines().begin(), world.lines().end(), "ESP from Bob: rant at startling"),
        1);
    EXPECT_EQ(std::count(world.lines().begin(), world.lines().end(), "ESP from Ann: start"), 1);
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000013:Ann", "000024:Bob"));
    const QJsonObject state = discord.state();
    // One Identify and one Resume: the session was resumed, not opened again.
    EXPECT_EQ(state.value("identifies").toInt(), 1);
    EXPECT_EQ(state.value("resumes").toInt(), 1);
}

// Discord answers 429 again and again while the scores go out: every line arrives, in order.
TEST_F(DiscordRound, ARateLimitStormDuringTheScoresLosesNoLine) {
    // Twelve players P0 to P11 send the same four words. The test waits for more than 12 lines
    // before counting down, and at second 59 the next seven posts are answered 429.
    choose("startling");
    ShowWordClick(card, ports.ports);
    for (int i = 0; i < 12; ++i)
        discord.slashAnswer(player(i, QString("P%1").arg(i)), "start tart tint rant");
    ASSERT_TRUE(WaitUntil([&] { return world.lines().size() > 12; }));
    runCountdown([&](int second) {
        if (second == 59)
            discord.rateLimitStorm(7);
    });
    ASSERT_EQ(card.RoundInProgress, -1);
    // Retries after the 429s take longer, hence the 30 s limit.
    ASSERT_TRUE(WaitUntil([&] { return world.LinesWaiting() == 0; }, 30000));
    EXPECT_EQ(shownLines(channelMessages()), hostSaid());
    // The names appear in string order, so P10 and P11 come before P2.
    EXPECT_THAT(hostSaid(), Contains("17 points  P0 P1 P10 P11 P2 P3 P4 P5 P6 P7 P8 P9"));
    const QJsonObject state = discord.state();
    // Every refused post was tried again, so there are at least seven posts more than messages in
    // the channel.
    EXPECT_GE(state.value("message_posts").toInt(), static_cast<int>(channelMessages().size()) + 7);
    EXPECT_THAT(state.value("problems").toArray(), ElementsAre());
}

TEST_F(DiscordWorldTest, TheHostChoosesAmongTheChannelsTheBotMayPostIn) {
    // Without a guild and channel, the client stops in Choosing and lists the channels it may post
    // in. It is not Connected until choose() is called.
    DiscordWorld world;
    world.connectTo(discord.token());
    // The bot's roles come from the server when asked: one channel is open to it by its role
    // alone. Not the read-only, hidden or voice ones.
    ASSERT_TRUE(WaitUntil(
        [&] { return world.state() == State::Choosing && world.channels().size() == 2; }));
    EXPECT_EQ(world.channels()[1].channelName, "lexi-only");
    EXPECT_EQ(world.channels()[0].channelName, "lexitile");
    EXPECT_EQ(world.channels()[0].guildName, "Word Games");
    EXPECT_FALSE(world.Connected());
    EXPECT_EQ(world.statusText(), "Connected as Lexi: choose a channel");
    world.choose(kGuild, kChannel);
    EXPECT_TRUE(world.Connected());
    EXPECT_EQ(world.statusText(), "In #lexitile on Word Games as Lexi");
    EXPECT_EQ(world.WorldName(), "discord://Word Games/#lexitile");
    // The /answer command is registered for the chosen guild only after the choice.
    ASSERT_TRUE(WaitUntil([&] { return !discord.state().value("commands").toArray().isEmpty(); }));
    const QJsonObject command = discord.state().value("commands").toArray()[0].toObject();
    EXPECT_EQ(command.value("name").toString(), "answer");
    EXPECT_EQ(command.value("guild_id").toString(), kGuild);
    const QJsonObject words = command.value("options").toArray()[0].toObject();
    EXPECT_EQ(words.value("name").toString(), "words");
    EXPECT_EQ(words.value("type").toInt(), 3);
    EXPECT_TRUE(words.value("required").toBool());
}

TEST_F(DiscordWorldTest, AnswersAreAcknowledgedToThePlayerAloneAndNamedAsTheServerShowsThem) {
    // Two players share the nickname Ann, and the second is shown as "Ann#0002". The colon in
    // Cleo's global name appears as a semicolon in the card's line. Answers from a bot, by /answer
    // or by direct message, are ignored.
    DiscordWorld world;
    world.connectTo(discord.token(), kGuild, kChannel);
    ASSERT_TRUE(inChannel(world));
    const Player ann = player(1, "Ann"), other = player(2, "Ann"), cleo = player(3, {}, "Cleo: X"),
                 bot = Player{"700000000000000001", "helper", {}, {}, true};
    // Before RoundOpened, an answer is refused with a message to the player alone.
    const QString early = discord.slashAnswer(ann, "tart");
    EXPECT_EQ(responseTo(early).value("data").toObject().value("content").toString(),
              "No round is running.");
    // The number passed here is the round number the acknowledgements quote.
    world.RoundOpened(3);
    const QString one = discord.slashAnswer(ann, "start, tart   tint rant stilt");
    const QString two = discord.slashAnswer(other, "tin");
    discord.slashAnswer(cleo, "gnat");
    discord.slashAnswer(bot, "startling");
    discord.directMessage(bot, "startling");
    discord.directMessage(player(4, {}, {}), "salt slat");
    EXPECT_EQ(responseTo(one).value("data").toObject().value("content").toString(),
              "Got 5 words for round 3.");
    EXPECT_EQ(responseTo(two).value("data").toObject().value("content").toString(),
              "Got 1 word for round 3.");
    ASSERT_TRUE(WaitUntil([&] { return hasLine(world, "ESP from user4: salt slat"); }));
    ASSERT_TRUE(WaitUntil([&] { return channelMessages("500000000000000004").size() == 1; }));
    EXPECT_EQ(channelMessages("500000000000000004")[0].toString(), "Got 2 words for round 3.");
    // Answers reach the card's lines once the round closes; the acknowledgements went to players,
    // never to the game's channel.
    world.RoundClosed();
    EXPECT_TRUE(hasLine(world, "ESP from Ann: start, tart   tint rant stilt"));
    EXPECT_TRUE(hasLine(world, "ESP from Ann#0002: tin"));
    EXPECT_TRUE(hasLine(world, "ESP from Cleo; X: gnat"));
    for (const std::string& line : world.lines())
        EXPECT_THAT(line, Not(HasSubstr("startling"))) << "a bot's answer was taken";
    // Nothing of it went to the channel.
    EXPECT_TRUE(channelMessages().isEmpty());
}

TEST_F(DiscordWorldTest, TheCommandAndEachAcknowledgementSpeakThePlayersLanguage) {
    const ChannelTexts texts;
    DiscordWorld world;
    // French is the game's language. Each acknowledgement follows the interaction's locale when
    // the game has texts for it, and falls back to French otherwise: "ja", an empty locale, and a
    // direct message all get French.
    world.speakIn(&texts, "fr");  // the game is French
    world.connectTo(discord.token(), kGuild, kChannel);
    ASSERT_TRUE(inChannel(world));
    ASSERT_TRUE(WaitUntil([&] { return !discord.state().value("commands").toArray().isEmpty(); }));
    const QJsonObject command = discord.state().value("commands").toArray()[0].toObject();
    EXPECT_EQ(command.value("name").toString(), "answer");
    EXPECT_EQ(command.value("name_localizations").toObject().value("de").toString(), "antwort");
    EXPECT_EQ(command.value("description_localizations").toObject().value("de").toString(),
              "Schick dem Spielleiter deine Wörter, privat");
    const QJsonObject words = command.value("options").toArray()[0].toObject();
    EXPECT_EQ(words.value("name").toString(), "words");
    EXPECT_EQ(words.value("name_localizations").toObject().value("pl").toString(), "słowa");
    // Discord's own rule for a command's and an option's name, in every language.
    const QRegularExpression named(QStringLiteral("^[-_\\p{L}\\p{N}]{1,32}$"));
    // The command and its option each carry nine localized names, and each must match the pattern
    // and be lowercase.
    for (const QJsonObject& part : {command, words}) {
        const QJsonObject names = part.value("name_localizations").toObject();
        EXPECT_EQ(names.size(), 9);
        for (const QString& locale : names.keys()) {
            const QString name = names.value(locale).toString();
            EXPECT_TRUE(named.match(name).hasMatch() && name == name.toLower())
                << locale.toStdString() << ": " << name.toStdString();
        }
    }

    const Player ann = player(1, "Ann");
    EXPECT_EQ(responseTo(discord.slashAnswer(ann, "tart", false, "de"))
                  .value("data")
                  .toObject()
                  .value("content")
                  .toString(),
              "Gerade läuft keine Runde.");
    world.RoundOpened(3);
    const struct {
        const char* locale;
        const char* words;
        const char* told;
    } cases[] = {
        {"de", "tart start", "2 Wörter für Runde 3 erhalten."},
        {"pl", "a b c d e", "Mam 5 słów w rundzie 3."},
        {"pl", "a b", "Mam 2 słowa w rundzie 3."},
        {"en-US", "a b", "Got 2 words for round 3."},
        {"ja", "tart", "1 mot reçu pour la manche 3."},  // a language the game does not speak
        {"", "tart star", "2 mots reçus pour la manche 3."},
    };
    for (const auto& c : cases) {
        const QString id = discord.slashAnswer(ann, c.words, false, c.locale);
        EXPECT_EQ(responseTo(id).value("data").toObject().value("content").toString(), c.told)
            << c.locale;
    }
    // A direct message tells no locale: the game's language.
    discord.directMessage(player(4, {}, {}), "salt slat");
    ASSERT_TRUE(WaitUntil([&] { return channelMessages("500000000000000004").size() == 1; }));
    EXPECT_EQ(channelMessages("500000000000000004")[0].toString(),
              "2 mots reçus pour la manche 3.");
}

struct CloseCase {
    const char* name;
    int code;  // 0: the connection ends without a word
    State state;
    const char* status;
    bool sessionForgotten = false;  // Discord no longer knows the session: Invalid Session
    int identifies = 1;             // how the bot came back: a fresh Identify, or a Resume
    int resumes = 0;
};

class ClosedByDiscord : public DiscordWorldTest, public testing::WithParamInterface<CloseCase> {};

// A refusal Discord means is told plainly and not tried again; anything else is tried again.
TEST_P(ClosedByDiscord, IsToldOrTriedAgain) {
    // A refusal must end in Failed with its status and no second connection within 2.5 s. Any
    // other ending must return to the channel within 15 s. That takes two connections, or three
    // when the session is forgotten and the Resume is refused before a fresh Identify.
    const CloseCase& c = GetParam();
    DiscordWorld world;
    world.connectTo(discord.token(), kGuild, kChannel);
    ASSERT_TRUE(inChannel(world));
    if (c.sessionForgotten)
        discord.forgetSessions();
    discord.dropGateway(c.code);
    ASSERT_TRUE(WaitUntil([&] { return world.state() != State::InChannel; }));
    if (c.state == State::Failed) {
        ASSERT_TRUE(WaitUntil([&] { return world.state() == State::Failed; }));
        EXPECT_EQ(world.statusText(), c.status);
        runEventsFor(2.5);
        EXPECT_EQ(discord.state().value("connects").toInt(), 1);
    } else {
        ASSERT_TRUE(inChannel(world, 15000));
        EXPECT_EQ(discord.state().value("connects").toInt(), c.sessionForgotten ? 3 : 2);
    }
    EXPECT_EQ(discord.state().value("identifies").toInt(), c.identifies);
    EXPECT_EQ(discord.state().value("resumes").toInt(), c.resumes);
}

// Close codes 4004 and 4014 fail with a plain message. 4000 and a silent drop resume (one
// Identify, one Resume), while 4009 and a forgotten session identify again (two Identifies, no
// Resume). The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Codes, ClosedByDiscord,
    testing::Values(
        CloseCase{"BadToken", 4004, State::Failed,
                  "Discord refused the bot token. Paste it again from the developer portal."},
        CloseCase{"Intents", 4014, State::Failed,
                  "Discord refused what the bot asked to hear (its intents). Nothing privileged "
                  "is needed: check the bot's settings in the developer portal."},
        CloseCase{"UnknownError", 4000, State::InChannel, "", false, 1, 1},
        CloseCase{"Dropped", 0, State::InChannel, "", false, 1, 1},
        CloseCase{"SessionTimedOut", 4009, State::InChannel, "", false, 2, 0},
        CloseCase{"InvalidSession", 0, State::InChannel, "", true, 2, 0}),
    [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(DiscordWorldTest, AWrongTokenIsRefusedOnceAndNotTriedAgain) {
    DiscordWorld world;
    world.connectTo("not-" + discord.token());
    ASSERT_TRUE(WaitUntil([&] { return world.state() == State::Failed; }));
    EXPECT_EQ(world.statusText(),
              "Discord refused the bot token. Paste it again from the developer portal.");
    runEventsFor(2.5);
    EXPECT_EQ(discord.state().value("connects").toInt(), 1);
    EXPECT_EQ(discord.state().value("identifies").toInt(), 0);
}

TEST(DiscordHeartbeat, AMissingAcknowledgementIsADeadLink) {
    // A 300 ms heartbeat lets a missing acknowledgement be noticed within the 5 s wait. Two
    // heartbeats are awaited first so the link has been seen working. Once acknowledgements come
    // back, the client returns by Resume, keeping the Identify count at one.
    test::DiscordStandIn discord({.heartbeatMs = 300, .bucketLimit = 5});
    ASSERT_TRUE(discord.start()) << discord.error().toStdString();
    DiscordWorld world;
    world.connectTo(discord.token(), kGuild, kChannel);
    ASSERT_TRUE(WaitUntil([&] { return world.state() == State::InChannel; }));
    ASSERT_TRUE(WaitUntil([&] { return discord.state().value("heartbeats").toInt() >= 2; }));
    discord.acknowledgeHeartbeats(false);
    ASSERT_TRUE(WaitUntil([&] { return world.state() == State::Waiting; }, 5000));
    EXPECT_THAT(world.statusText(), HasSubstr("no answer to the heartbeat"));
    discord.acknowledgeHeartbeats(true);
    ASSERT_TRUE(WaitUntil([&] { return world.state() == State::InChannel; }, 15000));
    EXPECT_GE(discord.state().value("resumes").toInt(), 1);
    EXPECT_EQ(discord.state().value("identifies").toInt(), 1);
}

// What the host says offline waits, the newest hundred, and goes out on reconnect.
TEST_F(DiscordWorldTest, LinesSaidOfflineGoOutOnReconnect) {
    DiscordWorld world;
    world.InitDDE(kAppTitle, nullptr, nullptr, nullptr);
    // 105 lines are said before any connection. The queue keeps the newest 100 and drops the first
    // five, and the card's transcript marks a line as waiting.
    for (int i = 1; i <= 105; ++i) {
        std::string first, text = "line " + std::to_string(i);
        world.DapiCommunicate(kAppTitle, 0, first, text);
    }
    EXPECT_EQ(world.LinesWaiting(), 100u);
    EXPECT_EQ(world.dropped(), 5u);
    EXPECT_EQ(world.lines().back(), "Host: line 105 (waiting to go out)");
    world.connectTo(discord.token(), kGuild, kChannel);
    ASSERT_TRUE(inChannel(world));
    ASSERT_TRUE(WaitUntil([&] { return world.LinesWaiting() == 0; }));
    std::vector<std::string> expected;
    for (int i = 6; i <= 105; ++i)
        expected.push_back("line " + std::to_string(i));
    EXPECT_EQ(shownLines(channelMessages()), expected);
    EXPECT_EQ(channelMessages().size(), 1);
    EXPECT_EQ(world.lines().back(), "Lexi: line 105");
}

// Asked for UTF-8 (a Polish round), the host's Ł and Ó reach the channel and a player's name
// and answer reach the card with their letters; asked back, Windows-1252 as always.
TEST_F(DiscordWorldTest, AskedForUtf8TheLettersGoAndComeWhole) {
    DiscordWorld world;
    std::string seen;
    world.InitDDE(kAppTitle, nullptr, nullptr, [&](const std::string& text) { seen = text; });
    world.connectTo(discord.token(), kGuild, kChannel);
    ASSERT_TRUE(inChannel(world));
    // CarryUtf8(true) returns true; after it, names and words pass between the card and Discord as
    // UTF-8.
    ASSERT_TRUE(world.CarryUtf8(true));
    std::string first, text = "\u0141 \u00D3 D";
    world.DapiCommunicate(kAppTitle, 0, first, text);
    ASSERT_TRUE(WaitUntil([&] { return world.LinesWaiting() == 0; }));
    EXPECT_EQ(shownLines(channelMessages()), std::vector<std::string>{"\u0141 \u00D3 D"});
    world.RoundOpened(1);
    discord.slashAnswer(player(1, "\u0141ukasz"), "\u0142\u0105ka");
    ASSERT_TRUE(WaitUntil([&] { return hasLine(world, "ESP from \u0141ukasz: \u0142\u0105ka"); }));
    world.DapiGetAllText(kAppTitle);
    EXPECT_THAT(seen, HasSubstr("Lexi: \u0141 \u00D3 D\r\n"));
    EXPECT_THAT(seen, HasSubstr("ESP from \u0141ukasz: \u0142\u0105ka\r\n"));
    ASSERT_TRUE(world.CarryUtf8(false));
    world.DapiGetAllText(kAppTitle);
    // Back in Windows-1252, the letters it lacks (Ł, ł, ą) become '?'.
    EXPECT_THAT(seen, HasSubstr("ESP from ?ukasz: ??ka\r\n"));
}

// The bot token is a secret: no log, status, transcript or message holds it, whatever
// happens on the way.
std::mutex logMutex;
QString logged;
// Qt may call the handler from other threads, so appends to logged are serialized by logMutex.
// Each entry is the category followed by the message.
void keepLog(QtMsgType, const QMessageLogContext& context, const QString& message) {
    std::lock_guard lock(logMutex);
    logged += QString(context.category) + ": " + message + "\n";
}

TEST_F(DiscordWorldTest, TheTokenAppearsInNoLogOrText) {
    // Debug messages of every category are turned on, so they are captured too.
    QLoggingCategory::setFilterRules("*.debug=true");
    const QtMessageHandler before = qInstallMessageHandler(keepLog);
    std::string statuses;
    {
        DiscordWorld world;
        // changed appends the status text on every change, collecting every status the client
        // showed.
        world.changed = [&] { statuses += world.statusText() + "\n"; };
        world.connectTo(discord.token(), kGuild, kChannel);
        ASSERT_TRUE(inChannel(world));
        world.RoundOpened(1);
        discord.slashAnswer(player(1, "Ann"), "start");
        std::string first, text = "hello";
        world.DapiCommunicate(kAppTitle, 0, first, text);
        discord.rateLimitStorm(2);
        ASSERT_TRUE(WaitUntil([&] { return world.LinesWaiting() == 0; }));
        // The 4004 goes to the resumed connection: the world may still say it is in the
        // channel before the stand-in has taken the new connection.
        const int resumes = discord.state().value("resumes").toInt();
        discord.dropGateway();
        ASSERT_TRUE(WaitUntil(
            [&] {
                const QJsonObject now = discord.state();
                return now.value("resumes").toInt() > resumes && now.value("connected").toBool();
            },
            15000));
        ASSERT_TRUE(inChannel(world, 15000));
        discord.dropGateway(4004);
        ASSERT_TRUE(WaitUntil([&] { return world.state() == State::Failed; }));
        DiscordWorld wrong;
        wrong.connectTo(discord.token() + "x");
        ASSERT_TRUE(WaitUntil([&] { return wrong.state() == State::Failed; }));
        statuses += wrong.statusText() + world.allText();
    }
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules("");
    discord.stop();
    const std::string token = discord.token().toStdString();
    EXPECT_THAT(statuses, Not(HasSubstr(token)));
    EXPECT_THAT(logged.toStdString(), Not(HasSubstr(token)));
    // The stand-in was given it; it must not print it either.
    EXPECT_THAT(discord.output().toStdString(), Not(HasSubstr(token)));
    // Without this check, an empty transcript would pass the token checks vacuously.
    EXPECT_FALSE(statuses.empty());
}

}  // namespace
