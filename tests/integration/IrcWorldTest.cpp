// The IRC world client against a real server (Debian's ngircd), with players at plain sockets.
#include "engines/network/IrcWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSslCertificate>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

#include "core/game/LanguageChoice.h"
#include "core/game/RoundEnd.h"
#include "core/game/StartUp.h"
#include "core/possible/PossibleWords.h"
#include "core/rounds/Countdown.h"
#include "core/rounds/RoundStart.h"
#include "core/rounds/WordChoice.h"
#include "core/shell/Announcement.h"
#include "core/shell/SystemClock.h"
#include "core/spelling/LanguageSpeller.h"
#include "core/text/CodePage.h"
#include "core/worldlink/Global.h"
#include "engines/NuspellEngine.h"
#include "engines/irc/IrcText.h"
#include "integration/IrcServer.h"
#include "integration/ScriptedPlayer.h"
#include "integration/WatchingPlayer.h"
#include "support/ChooseInOrder.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using test::ScriptedPlayer;
using test::WaitUntil;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using State = IrcSession::State;

// Lets Qt's events run for about this long, as the card's own waits do.
void runEventsFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// The card's way of letting events run, on the real clock.
class LoopPump : public EventPump {
public:
    void runPending(double maxSeconds) override { runEventsFor(maxSeconds); }
    void repaint() override {}
};

class IrcWorldTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()) << server.error().toStdString(); }

    IrcConfig config(const std::string& nick = "Host") const {
        return IrcConfig{"127.0.0.1", server.port(), false, nick, "#lexitile", ""};
    }
    static bool inChannel(const IrcWorld& world, int timeoutMs = 10000) {
        return WaitUntil([&] { return world.session().state() == State::InChannel; }, timeoutMs);
    }
    static bool hasLine(const IrcWorld& world, const std::string& line) {
        const auto& lines = world.session().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The host speaks a line every two seconds beyond a burst: a round's end takes a while.
    static bool heardAll(const ScriptedPlayer& player, std::size_t count) {
        return WaitUntil([&] { return player.heard().size() >= count; }, 120000);
    }

    test::IrcServer server;
};

// The card, its ports and a real spell checker, speaking through the IRC world client.
class IrcRound : public IrcWorldTest {
protected:
    void SetUp() override {
        IrcWorldTest::SetUp();
        ports.ports.world = &irc;
        ports.ports.spell = &speller;
        // The card's waits let the sockets work, for about as long as they take on the fake
        // clock, so that a wait for the world to send ends as it would in the program.
        ports.pump.onPump = [] { runEventsFor(0.05); };
        card.workingDir = work.path();
        card.settingsDir = work.path().string() + "/";
        StartUp(card, ports.ports);
        card.TimeLimitText = "3";
        irc.connectTo(config());
        ASSERT_TRUE(inChannel(irc));
    }

    void choose(const std::string& word) {
        test::ChooseInOrder(card, ports.ports, ports.random, word);
    }
    // What the host has said so far, in order, as players see it (an empty line is not sent).
    std::vector<std::string> hostSaid() const {
        std::vector<std::string> said;
        const std::string me = irc.session().nick() + ": ";
        for (const auto& line : irc.session().lines()) {
            if (line.rfind(me, 0) == 0 && line.size() > me.size()) {
                said.push_back(line.substr(me.size()));
            }
        }
        return said;
    }
    // One tick a fake second until the round ends; act(second) runs before each tick.
    void runCountdown(const std::function<void(int)>& act) {
        for (int second = 1; card.RoundInProgress == 1 && second < 400; ++second) {
            ports.clock.advance(1.0);
            act(second);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            MyTimerTick(card, ports.ports);
        }
    }

    test::TempFolder work;
    test::FakeWorld ports;
    IrcWorld irc;
    NuspellEngine speller{{.folders = {}, .preferred = "en_US"}};
    Card card;
};

TEST_F(IrcRound, AWholeRoundInTheChannel) {
    ScriptedPlayer ann("Ann", server.port()), bob("Bob", server.port());
    ASSERT_TRUE(ann.join());
    ASSERT_TRUE(bob.join());

    choose("startling");
    ShowWordClick(card, ports.ports);
    ASSERT_EQ(card.RoundInProgress, 1);
    EXPECT_EQ(card.Host, "Host");
    const auto start = hostSaid();
    ASSERT_THAT(start, Contains(LetterRow("I", "N", "G")));
    ASSERT_TRUE(heardAll(ann, start.size()));
    EXPECT_EQ(ann.heard(), start);  // every line, in order

    ann.esp("Host", "start, tart tint");
    bob.esp("host", "rant at startling xyzzy");
    ASSERT_TRUE(WaitUntil([&] { return hasLine(irc, "ESP from Bob: rant at startling xyzzy"); }));
    EXPECT_TRUE(hasLine(irc, "ESP from Ann: start, tart tint"));

    runCountdown([](int) {});
    EXPECT_EQ(card.RoundInProgress, -1);
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000013:Ann", "000024:Bob"));
    const auto all = hostSaid();
    ASSERT_TRUE(heardAll(bob, all.size()));
    EXPECT_EQ(bob.heard(), all);
    EXPECT_THAT(bob.heard(), Contains("13 points  Ann"));
    EXPECT_THAT(bob.heard(), Contains("24 points  Bob"));
}

// A Polish round: the chat carries UTF-8, so the grid's Ł and Ó reach the players and their
// answers come back with their letters whole.
TEST_F(IrcRound, APolishRoundKeepsItsLettersBothWays) {
    NuspellEngine dictionary{{.folders = {}, .preferred = "pl_PL"}};
    LanguageSpeller polish(dictionary);
    polish.setLanguage(LanguageOf("pl"));
    ports.ports.spell = &polish;
    const std::vector<std::string> made = {"\u0142\u00F3dkamisz"};
    LanguageClick(card, ports.ports, LanguageOf("pl"), &made);
    ASSERT_EQ(card.language, &LanguageOf("pl"));
    ScriptedPlayer ann("Ann", server.port());
    ASSERT_TRUE(ann.join());

    choose("\u0142\u00F3dkamisz");
    ShowWordClick(card, ports.ports);
    ASSERT_EQ(card.RoundInProgress, 1);
    const auto start = hostSaid();
    ASSERT_TRUE(heardAll(ann, start.size()));
    EXPECT_EQ(ann.heard(), start);
    EXPECT_THAT(start, Contains(HasSubstr("\u0141")));
    EXPECT_THAT(start, Contains(HasSubstr("\u00D3")));

    ann.esp("Host", "\u0141\u00F3dka lodka");
    ASSERT_TRUE(WaitUntil([&] { return hasLine(irc, "ESP from Ann: \u0141\u00F3dka lodka"); }));
    runCountdown([](int) {});
    ASSERT_EQ(card.RoundInProgress, -1);
    ASSERT_EQ(card.outcome.players.size(), 1u);
    std::map<std::string, Verdict> verdicts;
    for (const WordOutcome& word : card.outcome.players[0].words)
        verdicts[word.word] = word.verdict;
    ASSERT_TRUE(verdicts.contains("\u0142\u00F3dka"));
    ASSERT_TRUE(verdicts.contains("lodka"));
    // Ł and Ó are on the grid; L and O are not.
    EXPECT_NE(verdicts["\u0142\u00F3dka"], Verdict::LetterSupply);
    EXPECT_NE(verdicts["\u0142\u00F3dka"], Verdict::Misspelled);
    EXPECT_NE(verdicts["lodka"], Verdict::Accepted);
}

// Players whose programs send other bytes than UTF-8, or UTF-8 with its letters in pieces:
// each answer reaches the round as it was typed, and the round judges it as carefully as an
// English one, on a real server.
struct TypedBytes {
    const char* name;
    const char* language;
    const char* nine;   // the round's word, its letters left in order on the grid
    const char* bytes;  // what the player's program sends
    // The words judged, as tiles, each with whether it was accepted.
    std::vector<std::pair<const char*, bool>> judged;
    const char* candidates;  // the words a grid may hold, for what was possible
    const char* longest;     // what was possible names after the nine-letter word
};

class IrcTypedBytes : public IrcRound, public testing::WithParamInterface<TypedBytes> {};

TEST_P(IrcTypedBytes, ReachTheRoundAsTyped) {
    const TypedBytes& c = GetParam();
    const Language& language = LanguageOf(c.language);
    NuspellEngine dictionary{{.folders = {}, .preferred = std::string(language.dictionary)}};
    LanguageSpeller speller(dictionary);
    speller.setLanguage(language);
    ports.ports.spell = &speller;
    work.write("candidates.txt", c.candidates);
    PossibleWords possible{{{work.path() / "candidates.txt"},
                            work.path() / "learned.txt",
                            &language.tiles,
                            false,
                            true}};
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    ports.ports.possible = &possible;
    card.saypossible = true;
    const std::vector<std::string> made = {c.nine};
    LanguageClick(card, ports.ports, language, &made);
    ASSERT_EQ(card.language, &language);
    ScriptedPlayer ann("Ann", server.port());
    ASSERT_TRUE(ann.join());

    choose(c.nine);
    ShowWordClick(card, ports.ports);
    ASSERT_EQ(card.RoundInProgress, 1);
    ann.esp("Host", c.bytes);
    ASSERT_TRUE(WaitUntil([&] {
        return std::any_of(
            irc.session().lines().begin(), irc.session().lines().end(),
            [](const std::string& line) { return line.starts_with("ESP from Ann:"); });
    }));
    runCountdown([](int) {});
    ASSERT_EQ(card.RoundInProgress, -1);
    ASSERT_EQ(card.outcome.players.size(), 1u);
    std::vector<std::pair<std::string, bool>> judged;
    for (const WordOutcome& word : card.outcome.players[0].words)
        judged.emplace_back(word.word, word.verdict == Verdict::Accepted);
    std::sort(judged.begin(), judged.end());
    std::vector<std::pair<std::string, bool>> expected(c.judged.begin(), c.judged.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(judged, expected);
    EXPECT_THAT(hostSaid(),
                Contains(std::string("Longest after the nine letter word: ") + c.longest));
}

INSTANTIATE_TEST_SUITE_P(
    , IrcTypedBytes,
    testing::Values(
        // Read as Latin-1 these were ¿agle ¿al ¿ar kas¹ kar¹, and kas and kar were scored.
        TypedBytes{"PolishInWindows1250",
                   "pl",
                   "\u017Ceglarsk\u0105",
                   "\xBF"
                   "agle \xBF"
                   "al \xBF"
                   "ar kas\xB9 kar\xB9",
                   {{"\u017Cagle", true},
                    {"\u017Cal", true},
                    {"\u017Car", true},
                    {"kas\u0105", true},
                    {"kar\u0105", true}},
                   "\u017Ceglarsk\u0105\n\u017Cagle\nkar\u0105\n",
                   "\u017BAGLE"},
        TypedBytes{"PolishInIso88592",
                   "pl",
                   "\u017Ceglarsk\u0105",
                   "lask\xB1 ras\xB1",
                   {{"lask\u0105", true}, {"ras\u0105", true}},
                   "\u017Ceglarsk\u0105\nlask\u0105\nras\u0105\n",
                   "LASK\u0104"},
        // Windows-1252's œ, which Latin-1 drops.
        TypedBytes{"FrenchInWindows1252",
                   "fr",
                   "decoupera",
                   "c\x9Cur",
                   {{"coeur", true}},
                   "d\u00E9coupera\ncoupe\n",
                   "COUPE"},
        // ę as e and a combining ogonek.
        TypedBytes{"PolishDecomposedUtf8",
                   "pl",
                   "\u015Blizgn\u0119\u0142a",
                   "gine\xCC\xA8\xC5\x82"
                   "a",
                   {{"gin\u0119\u0142a", true}},
                   "\u015Blizgn\u0119\u0142a\n\u015Blizga\u0142\nzgni\u0142a\n",
                   "\u015ALIZGA\u0141"},
        // The capital sharp s, and abbreviations the dictionary holds only in capitals.
        TypedBytes{"GermanInCapitals",
                   "de",
                   "abendr\u00F6te",
                   "ABEND \xC3\x96"
                   "DE ARD BRD",
                   {{"abend", true}, {"\u00F6de", true}, {"ard", false}, {"brd", false}},
                   "abendr\u00F6te\nabend\nende\n\u00F6de\n",
                   "ABEND"},
        TypedBytes{"GermanCapitalSharpS",
                   "de",
                   "fumassent",
                   "FU\xE1\xBA\x9E MA\xE1\xBA\x9E USA",
                   {{"fuss", true}, {"mass", true}, {"usa", false}},
                   "fuss\nmass\nmasse\n",
                   "MASSE"}),
    [](const auto& info) { return std::string(info.param.name); });

// On the real clock, with the host's lines paced as on any network: the players get the
// whole limit from the moment the last letter row reaches them, and "Time is up" two
// seconds after it, so an answer to the ten-second warning still counts.
TEST_F(IrcRound, ThePlayersGetTheWholeLimitFromTheLettersTheySee) {
    const std::string tenSeconds = Framed(" Ten seconds left ");
    test::WatchingPlayer ann("Ann", server.port(), {tenSeconds, "Host", "tart"});
    ASSERT_TRUE(ann.join());
    SystemClock clock;
    LoopPump pump;
    Ports real{ports.dialogs, clock, ports.random, pump, &irc, &speller};
    card.TimeLimitText = "1";
    choose("startling");

    ShowWordClick(card, real);
    ASSERT_EQ(card.RoundInProgress, 1);
    EXPECT_EQ(card.statusText, "Counting Down ...");
    EXPECT_EQ(irc.session().queued(), 0u);
    // The card's timer: each tick handles the seconds that have passed, once.
    QElapsedTimer guard;
    guard.start();
    while (card.RoundInProgress == 1 && guard.elapsed() < 150000) {
        runEventsFor(0.1);
        MyTimerTick(card, real);
    }
    ASSERT_EQ(card.RoundInProgress, -1);
    const std::string timeIsUp = Framed(" Time is up ");
    auto heardAt = [&](const std::string& text) {
        const auto heard = ann.heard();
        const auto it =
            std::find_if(heard.begin(), heard.end(), [&](const auto& h) { return h.text == text; });
        return it == heard.end() ? std::optional<test::WatchingPlayer::Moment>() : it->at;
    };
    ASSERT_TRUE(WaitUntil([&] { return heardAt(timeIsUp).has_value(); }));
    const auto lastRow = heardAt(LetterRow("I", "N", "G"));
    const auto warning = heardAt(tenSeconds);
    ASSERT_TRUE(lastRow && warning);
    auto secondsFromLetters = [&](test::WatchingPlayer::Moment at) {
        return std::chrono::duration<double>(at - *lastRow).count();
    };
    EXPECT_NEAR(secondsFromLetters(*warning), 50, 1);
    EXPECT_NEAR(secondsFromLetters(*heardAt(timeIsUp)), 62, 1);
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000004:Ann"));
}

TEST_F(IrcRound, TheRoundGoesOnThroughAServerRestart) {
    ScriptedPlayer ann("Ann", server.port());
    ASSERT_TRUE(ann.join());
    choose("startling");
    ShowWordClick(card, ports.ports);
    ann.esp("Host", "start");
    ASSERT_TRUE(WaitUntil([&] { return hasLine(irc, "ESP from Ann: start"); }));

    server.stop();
    ASSERT_TRUE(WaitUntil([&] { return irc.session().state() == State::Waiting; }));
    runCountdown([&](int second) {
        if (second == 62) {  // "Two minutes left" waits in the queue meanwhile
            EXPECT_GT(irc.session().queued(), 0u);
            ASSERT_TRUE(server.start()) << server.error().toStdString();
            ASSERT_TRUE(ann.join());
            ASSERT_TRUE(inChannel(irc, 30000));
            ann.esp("Host", "tart tint");
            ASSERT_TRUE(WaitUntil([&] { return hasLine(irc, "ESP from Ann: tart tint"); }));
        }
    });
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000013:Ann"));
    ASSERT_TRUE(WaitUntil(
        [&] {
            const auto heard = ann.heard();
            return std::find(heard.begin(), heard.end(), "13 points  Ann") != heard.end();
        },
        60000));
    EXPECT_THAT(ann.heard(), Contains(Framed(" Two minutes left ")));
}

// The players message the nick the host has on the server: the round's banner names it, and
// follows it when it changes between rounds.
TEST_F(IrcRound, TheBannerNamesTheNickThePlayersMustMessage) {
    irc.disconnectFromServer();
    ScriptedPlayer squatter("Host", server.port());
    ASSERT_TRUE(WaitUntil([&] { return squatter.join(); }, 30000));
    irc.connectTo(config());
    ASSERT_TRUE(inChannel(irc));
    ASSERT_EQ(irc.session().nick(), "Host_");
    choose("startling");
    ShowWordClick(card, ports.ports);
    EXPECT_EQ(card.Host, "Host_");
    EXPECT_THAT(hostSaid(), Contains(Framed(" Hosted by Host_ ")));
    runCountdown([](int) {});
    ASSERT_EQ(card.RoundInProgress, -1);

    squatter.raw("QUIT :bye\r\n");
    ASSERT_TRUE(WaitUntil([&] { return !squatter.connected(); }));
    irc.connectTo(config());
    ASSERT_TRUE(inChannel(irc));
    ASSERT_EQ(irc.session().nick(), "Host");
    choose("pacemaker");
    ShowWordClick(card, ports.ports);
    EXPECT_EQ(card.Host, "Host");
    EXPECT_THAT(hostSaid(), Contains(Framed(" Hosted by Host ")));
}

// Out of the channel the card asks before a round and the chat shows what waits; a server
// that never answered was never connected, so nothing was lost.
TEST_F(IrcRound, WithoutTheChannelTheHostIsAskedAndWhatWaitsShowsAsWaiting) {
    server.stop();
    std::string lost;
    ASSERT_TRUE(WaitUntil([&] {
        if (irc.session().state() != State::Waiting)
            return false;
        lost = irc.session().statusText();
        return true;
    }));
    EXPECT_THAT(lost, testing::StartsWith("Connection lost ("));
    IrcWorld stranger;
    stranger.connectTo(config());
    ASSERT_TRUE(WaitUntil([&] { return stranger.session().state() == State::Waiting; }));
    EXPECT_EQ(stranger.session().statusText(),
              "Could not connect: connection refused; trying again soon");

    choose("startling");
    ShowWordClick(card, ports.ports);  // the host answers No
    ASSERT_EQ(ports.dialogs.boxes.size(), 1u);
    EXPECT_EQ(ports.dialogs.boxes[0].text, "The chat is not connected. Start the round anyway?");
    EXPECT_EQ(card.RoundInProgress, 0);
    EXPECT_EQ(irc.session().queued(), 0u);
    MinsAllowedClick(card, ports.ports);
    EXPECT_EQ(irc.session().lines().back(),
              "Host: The time limit is 3 minutes (waiting to go out)");

    ASSERT_TRUE(server.start()) << server.error().toStdString();
    ASSERT_TRUE(inChannel(irc, 60000));
    ASSERT_TRUE(WaitUntil([&] { return hasLine(irc, "Host: The time limit is 3 minutes"); }));
    ShowWordClick(card, ports.ports);
    EXPECT_EQ(ports.dialogs.boxes.size(), 1u);
    EXPECT_EQ(card.RoundInProgress, 1);
}

TEST_F(IrcWorldTest, ATakenNickGetsAnUnderscore) {
    ScriptedPlayer squatter("Host", server.port()), ann("Ann", server.port());
    ASSERT_TRUE(squatter.join());
    ASSERT_TRUE(ann.join());
    IrcWorld irc;
    irc.connectTo(config());
    ASSERT_TRUE(inChannel(irc));
    EXPECT_EQ(irc.session().nick(), "Host_");
    EXPECT_EQ(irc.OwnAvatarName(), "Host_");
    EXPECT_TRUE(irc.session().nickTaken());
    EXPECT_EQ(irc.session().statusText(), "In #lexitile as Host_ (Host was taken)");
    ann.esp("Host", "to the squatter");
    ann.esp("Host_", "to the host");
    ASSERT_TRUE(WaitUntil([&] { return hasLine(irc, "ESP from Ann: to the host"); }));
    EXPECT_FALSE(hasLine(irc, "ESP from Ann: to the squatter"));
}

// ngircd cuts a relayed line that its sender's prefix makes too long and ends it with
// "[CUT]", here inside "café": the host reads whole words only, and no "cut".
TEST_F(IrcWorldTest, ALineTheServerCutKeepsOnlyItsWholeWords) {
    ScriptedPlayer ann("Ann", server.port());
    ASSERT_TRUE(ann.join());
    IrcWorld irc;
    irc.connectTo(config());
    ASSERT_TRUE(inChannel(irc));
    std::string sent;
    while (sent.size() < 494)
        sent += "tart caf\xC3\xA9 ";  // 11 bytes: the cut falls inside a word
    sent.resize(494);
    ann.esp("Host", sent);
    std::optional<std::string> got;
    ASSERT_TRUE(WaitUntil([&] {
        for (const std::string& line : irc.session().lines()) {
            if (line.starts_with("ESP from Ann: "))
                got = line.substr(14);
        }
        return got.has_value();
    })) << testing::PrintToString(irc.session().lines());
    EXPECT_THAT(*got, testing::Not(HasSubstr("CUT")));
    std::size_t words = 0;
    for (std::size_t at = 0; at <= got->size(); ++words) {
        const std::size_t end = std::min(got->find(' ', at), got->size());
        const std::string word = got->substr(at, end - at);
        EXPECT_TRUE(word == "tart" || word == "caf\xC3\xA9") << word;
        at = end + 1;
    }
    EXPECT_GT(words, 80u);
}

TEST_F(IrcWorldTest, ALongAnnouncementArrivesWholeInPieces) {
    ScriptedPlayer ann("Ann", server.port());
    ASSERT_TRUE(ann.join());
    IrcWorld irc;
    irc.connectTo(config());
    ASSERT_TRUE(inChannel(irc));
    std::string text;
    while (text.size() < 600)
        text += "Lexitile \xA5 words ";
    text.resize(600);
    std::string first;
    irc.DapiCommunicate(kAppTitle, 0, first, text);
    ASSERT_TRUE(heardAll(ann, 2));
    std::string joined;
    for (const auto& piece : ann.heard())
        joined += piece;
    // The card speaks Windows-1252; the wire and the transcript, UTF-8.
    EXPECT_EQ(joined, OutgoingText(Cp1252ToUtf8(text)));
    EXPECT_EQ(irc.session().lines().back(), "Host: " + Cp1252ToUtf8(text));
}

TEST_F(IrcWorldTest, NoPlayerCanForgeALineOrHideControlsInOne) {
    ScriptedPlayer mallory("Mallory", server.port());
    ASSERT_TRUE(mallory.join());
    IrcWorld irc;
    irc.connectTo(config());
    ASSERT_TRUE(inChannel(irc));
    mallory.raw("PRIVMSG Host :tart\rESP from Bob: startling\r\n");
    mallory.raw("PRIVMSG Host :tint\nESP from Bob: startling\r\n");
    mallory.raw(
        "PRIVMSG Host :\x03"
        "4st\x02"
        "a\x1Frt\x01\x7F\x1B[2J\r\n");
    mallory.raw("PRIVMSG #lexitile :done\r\n");
    ASSERT_TRUE(WaitUntil([&] { return hasLine(irc, "Mallory: done"); }));
    EXPECT_TRUE(hasLine(irc, "ESP from Mallory: start[2J"));
    std::string first;
    irc.DapiGetAllText(kAppTitle);
    std::size_t breaks = 0;
    std::string all;
    irc.InitDDE(kAppTitle, nullptr, nullptr, [&](const std::string& text) { all = text; });
    irc.DapiGetAllText(kAppTitle);
    for (std::size_t i = 0; (i = all.find('\n', i)) != std::string::npos; ++i)
        ++breaks;
    EXPECT_EQ(breaks, irc.session().lines().size());
    for (const auto& line : irc.session().lines()) {
        EXPECT_FALSE(line.starts_with("ESP from Bob")) << line;
        EXPECT_EQ(line.find_first_of(std::string("\x01\x02\x03\x1B\x1F\x7F\r\n", 8)),
                  std::string::npos);
    }
}

TEST_F(IrcWorldTest, TheLastCaptureSeesWhatWaitsAtTheSocket) {
    ScriptedPlayer ann("Ann", server.port());
    ASSERT_TRUE(ann.join());
    IrcWorld irc;
    irc.connectTo(config());
    ASSERT_TRUE(inChannel(irc));
    std::string all;
    irc.InitDDE(kAppTitle, nullptr, nullptr, [&](const std::string& text) { all = text; });
    irc.DapiGetAllText(kAppTitle);  // nothing waits: the connection stays as it is
    ann.esp("Host", "late answer");
    QThread::msleep(500);  // the card blocks: no events run, the answer reaches our socket
    irc.DapiGetAllText(kAppTitle);
    EXPECT_THAT(all, HasSubstr("ESP from Ann: late answer\r\n"));
    EXPECT_FALSE(WaitUntil([&] { return irc.session().state() != State::InChannel; }, 2500))
        << irc.session().statusText();
}

TEST_F(IrcWorldTest, SpeakingIsPacedFromTheEventLoop) {
    ScriptedPlayer ann("Ann", server.port());
    ASSERT_TRUE(ann.join());
    IrcWorld irc;
    std::string results;
    irc.InitDDE(
        kAppTitle, [&](const std::string& r) { results += r; }, nullptr, nullptr);
    irc.connectTo(config());
    ASSERT_TRUE(inChannel(irc));
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= 6; ++i) {
        std::string first, text = "line " + std::to_string(i);
        irc.DapiCommunicate(kAppTitle, 0, first, text);
    }
    std::string first, empty;
    irc.DapiCommunicate(kAppTitle, 0, first, empty);
    EXPECT_EQ(results, "0000000");
    EXPECT_EQ(irc.session().queued(), 2u);
    ASSERT_TRUE(heardAll(ann, 6));
    EXPECT_GE(timer.elapsed(), 3500);  // two lines beyond the burst, two seconds apart
    EXPECT_THAT(ann.heard(),
                ElementsAre("line 1", "line 2", "line 3", "line 4", "line 5", "line 6"));
}

TEST(IrcTls, TheServerMustProveItselfToATrustedAuthority) {
    test::IrcServer server(true);
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const IrcConfig tls{"localhost", server.tlsPort(), true, "Host", "#lexitile", ""};

    IrcWorld stranger;
    stranger.connectTo(tls);
    ASSERT_TRUE(WaitUntil([&] { return stranger.session().state() == State::Waiting; }));
    EXPECT_THAT(stranger.session().statusText(), HasSubstr("certificate"));

    IrcWorld trusting;
    trusting.addCaCertificates(QSslCertificate::fromPath(server.caFile()));
    trusting.connectTo(tls);
    ASSERT_TRUE(WaitUntil([&] { return trusting.session().state() == State::InChannel; }))
        << trusting.session().statusText();
}

}  // namespace
