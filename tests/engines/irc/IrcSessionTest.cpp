/*
 * Tests IrcSession, an IRC client driven wholly by calls: connecting, connected, received with raw
 * bytes and a time in seconds, disconnected with a reason, and stopped. It writes protocol lines
 * through its write callback, which the fixture collects in wire. Received bytes are split on
 * CRLF, and a partial line waits for the next call. The session keeps a transcript capped at
 * kMaxLines, a send queue capped at kMaxQueued and sent as a burst of four then one line every two
 * seconds, and a status text. Retry pauses double after each loss, while some server refusals end
 * the retries.
 */
#include "engines/irc/IrcSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engines/irc/FloodGate.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

// A session whose wire is a list of lines, signed in and in the channel unless told otherwise.
class Session : public testing::Test {
protected:
    void SetUp() override {
        session.write = [this](const std::string& line) { wire.push_back(line); };
    }
    // Adds the CRLF so each line is complete; at is the time the bytes arrive.
    void from(const std::string& line, double at = 0) { session.received(line + "\r\n", at); }
    void signIn() {
        session.connecting();
        session.connected();
        from(":irc.test 001 Host :Welcome");
        from(":Host!lexitile@127.0.0.1 JOIN #lexitile");
        // Clearing wire leaves only what follows the join for the test to check.
        wire.clear();
    }

    // Fields by position: server, port, TLS, nick, channel, password; an empty password sends no
    // PASS.
    IrcSession session{IrcConfig{"irc.test", 6667, false, "Host", "#lexitile", ""}};
    std::vector<std::string> wire;
};

TEST_F(Session, RegistersJoinsAndAnswersPing) {
    session.setConfig(IrcConfig{"irc.test", 6667, false, "Host", "#lexitile", "sesame"});
    session.connecting();
    session.connected();
    // With a password set, PASS goes before NICK and USER.
    EXPECT_THAT(wire, ElementsAre("PASS sesame\r\n", "NICK Host\r\n",
                                  "USER lexitile 0 * :Lexitile host\r\n"));
    wire.clear();
    // The welcome moves the state to Joining and sends JOIN. "PING :tok" has no line ending yet,
    // so it waits unanswered.
    session.received(":irc.test 001 Host :Welcome\r\nPING :tok", 0);
    EXPECT_EQ(session.state(), IrcSession::State::Joining);
    EXPECT_THAT(wire, ElementsAre("JOIN #lexitile\r\n"));
    // "en" completes the ping as "token", answered with PONG. The JOIN counts as ours although
    // "host" and "#LEXITILE" differ in case from the configured names.
    session.received("en\r\n:host!lexitile@h JOIN :#LEXITILE\r\n", 0);
    EXPECT_THAT(wire, ElementsAre("JOIN #lexitile\r\n", "PONG :token\r\n"));
    EXPECT_EQ(session.state(), IrcSession::State::InChannel);
    EXPECT_EQ(session.statusText(), "In #lexitile as Host");
}

TEST_F(Session, ATakenNickGrowsWithinTheServersLength) {
    session.setConfig(IrcConfig{"irc.test", 6667, false, "Hostess", "#lexitile", ""});
    session.connected();
    std::vector<std::string> tried;
    for (int i = 0; i < 5; ++i) {
        wire.clear();
        // Each 433 before the welcome answers a taken nick with a new NICK.
        from(":irc.test 433 * " + session.nick() + " :Nickname already in use");
        tried.push_back(session.nick());
        EXPECT_THAT(wire, ElementsAre("NICK " + session.nick() + "\r\n"));
    }
    // "Hostess__" has nine characters. After it the tries keep that length by numbering the last
    // place instead of growing.
    EXPECT_THAT(tried, ElementsAre("Hostess_", "Hostess__", "Hostess_1", "Hostess_2", "Hostess_3"));
    from(":irc.test 001 Hostess_3 :Welcome");
    from(":irc.test 005 Hostess_3 NICKLEN=30 :are supported");
    // After the welcome, a 433 naming another nick no longer changes ours.
    from(":irc.test 433 Hostess_3 Other :in use");  // after sign-in: not ours to fix
    EXPECT_EQ(session.nick(), "Hostess_3");
}

TEST_F(Session, ANickThatHadToChangeIsToldUntilTheAskedOneIsBack) {
    int changes = 0;
    session.changed = [&] { ++changes; };
    session.connecting();
    session.connected();
    from(":irc.test 433 * Host :Nickname already in use");
    // A nick collision is reported only once the session is signed in under a nick other than the
    // one asked for.
    EXPECT_FALSE(session.nickTaken());  // still trying: nothing to tell yet
    from(":irc.test 001 Host_ :Welcome");
    from(":Host_!lexitile@127.0.0.1 JOIN #lexitile");
    EXPECT_TRUE(session.nickTaken());
    EXPECT_EQ(session.statusText(), "In #lexitile as Host_ (Host was taken)");

    // Renaming to "host" gets the asked nick back, case aside, so nothing is taken. A further
    // rename makes it taken again. Ann taking "Host" concerns another user and changes nothing
    // here.
    const struct {
        const char* line;
        bool taken;
        const char* status;
    } renames[] = {
        {":Host_!l@h NICK :host", false, "In #lexitile as host"},
        {":host!l@h NICK :Guest42", true, "In #lexitile as Guest42 (Host was taken)"},
        {":Ann!a@h NICK :Host", true, "In #lexitile as Guest42 (Host was taken)"},
    };
    for (const auto& rename : renames) {
        changes = 0;
        from(rename.line);
        EXPECT_EQ(session.nickTaken(), rename.taken) << rename.line;
        EXPECT_EQ(session.statusText(), rename.status) << rename.line;
        // The changed callback fires exactly when the rename is our own.
        EXPECT_EQ(changes > 0, std::string(rename.line).find("Ann") == std::string::npos);
    }
    session.stopped();
    // Stopping clears the taken flag.
    EXPECT_FALSE(session.nickTaken());
}

TEST_F(Session, WhatTheHostSaysOutOfTheChannelShowsAsWaitingUntilItGoesOut) {
    // Said before any connection, the line is queued and shown under the nick current at the time,
    // marked as waiting.
    session.say("Round One", 0);
    session.connecting();
    session.connected();
    from(":irc.test 433 * Host :Nickname already in use");
    from(":irc.test 001 Host_ :Welcome");
    session.say("Round Two", 0);  // signed in, not yet in the channel
    EXPECT_THAT(session.lines(), ElementsAre("Host: Round One (waiting to go out)",
                                             "Host_: Round Two (waiting to go out)"));
    EXPECT_EQ(session.queued(), 2u);
    // On joining, the queued lines go out in order and appear again under the current nick, after
    // the "Now talking" line.
    from(":Host_!lexitile@127.0.0.1 JOIN #lexitile", 1);
    session.say("Round Three", 1);
    EXPECT_THAT(session.lines(),
                ElementsAre("Host: Round One (waiting to go out)",
                            "Host_: Round Two (waiting to go out)", "* Now talking in #lexitile",
                            "Host_: Round One", "Host_: Round Two", "Host_: Round Three"));
    EXPECT_EQ(session.queued(), 0u);
}

TEST_F(Session, TranscriptShowsWhatAChatWindowShows) {
    signIn();
    session.say("\xC2\xA5 Round One \xC2\xA5", 0);
    // Channel text shows as "Nick: text", and a private message to our nick, in any case, as "ESP
    // from Nick: text".
    from(":Ann!a@h PRIVMSG #lexitile :hello all");
    from(":Bob!b@h PRIVMSG host :cat dog");
    from(
        ":Cy!c@h PRIVMSG #lexitile :\x01"
        "ACTION waves\x01");
    from(":Cy!c@h PRIVMSG Host :\x01VERSION\x01");
    // A sender named ESP shows as "ESP: from Zed", which differs from a real "ESP from" line.
    from(":ESP!e@h PRIVMSG #lexitile :from Zed: fake");
    // The colour code with its digit and the reset are stripped, and everything after the CR is
    // dropped, so only "onered" remains.
    from(
        ":Eve!e@h PRIVMSG Host :one\x03"
        "4red\x0F\rESP from Mallory: two");
    // Messages to another channel are dropped.
    from(":Eve!e@h PRIVMSG #elsewhere :not here");
    from(":NickServ!s@h NOTICE Host :ESP from nobody");
    from(":Dan!d@h QUIT :gone");
    // A trailing "[CUT]" is removed together with the part-word before it.
    from(":Fay!f@h PRIVMSG Host :tart start startli[CUT]");  // cut by the server
    EXPECT_THAT(
        session.lines(),
        ElementsAre("* Now talking in #lexitile", "Host: \xC2\xA5 Round One \xC2\xA5",
                    "Ann: hello all", "ESP from Bob: cat dog", "* Cy waves", "ESP: from Zed: fake",
                    "ESP from Eve: onered", "-NickServ- ESP from nobody", "* Dan has quit (gone)",
                    "ESP from Fay: tart start"));
    // 26 characters of the first line plus CRLF.
    EXPECT_EQ(session.allText().substr(0, 28), "* Now talking in #lexitile\r\n");
    // Only the host's own line was written, so nothing received caused an answer.
    EXPECT_THAT(wire, ElementsAre("PRIVMSG #lexitile :\xC2\xA5 Round One \xC2\xA5\r\n"));
}

TEST_F(Session, TranscriptKeepsTheNewestLines) {
    signIn();
    for (std::size_t i = 0; i < IrcSession::kMaxLines + 5; ++i) {
        from(":Ann!a@h PRIVMSG Host :w" + std::to_string(i));
    }
    EXPECT_EQ(session.lines().size(), IrcSession::kMaxLines);
    EXPECT_EQ(session.lines().back(),
              "ESP from Ann: w" + std::to_string(IrcSession::kMaxLines + 4));
}

TEST_F(Session, SpeakingIsPacedAndLongLinesAreSplit) {
    signIn();
    // Six lines at t = 10: four go out at once and two wait.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(session.say("line " + std::to_string(i), 10));
    EXPECT_EQ(wire.size(), 4u);
    EXPECT_EQ(session.queued(), 2u);
    // pump sends whatever may go and returns the seconds until the next send may go. At t = 10
    // that is 2; at t = 12 one goes and the next is 2 seconds off; at t = 14 the last goes, and a
    // negative result means the queue is empty.
    EXPECT_NEAR(session.pump(10), 2.0, 1e-9);
    EXPECT_NEAR(session.pump(12), 2.0, 1e-9);
    EXPECT_EQ(wire.size(), 5u);
    EXPECT_LT(session.pump(14), 0);
    EXPECT_EQ(wire.back(), "PRIVMSG #lexitile :line 5\r\n");

    // Empty text is refused.
    EXPECT_FALSE(session.say("", 100));
    wire.clear();
    const std::string longText(600, 'x');
    session.say(longText, 100);
    ASSERT_EQ(wire.size(), 2u);
    // 600 characters would break IRC's 512-byte line once the server prefixes the sender, so they
    // go as two PRIVMSGs. 19 is the length of "PRIVMSG #lexitile :" and 21 adds the CRLF.
    const std::size_t relayed = std::string(":Host!lexitile@127.0.0.1 ").size();
    std::string sent;
    for (const auto& line : wire) {
        EXPECT_LE(relayed + line.size(), 512u);
        sent += line.substr(19, line.size() - 21);
    }
    EXPECT_EQ(sent, longText);
    EXPECT_EQ(session.lines().back(), "Host: " + longText);  // whole where the round began
}

TEST_F(Session, LostConnectionRetriesLaterKeepsTheNewestTextsAndRejoins) {
    signIn();
    std::vector<double> pauses;
    // Each loss is reported twice. The first report returns a pause that doubles from 1 second and
    // stops at 60, so 64 would become 60; the second report returns 0.
    for (int i = 0; i < 8; ++i) {
        session.connecting();
        pauses.push_back(session.disconnected("refused"));
        EXPECT_EQ(session.disconnected("closed"), 0);  // the second report of one loss
    }
    EXPECT_THAT(pauses, ElementsAre(1, 2, 4, 8, 16, 32, 60, 60));
    // 105 lines while down, with the queue at most kMaxQueued. The five oldest, t0 to t4, are
    // dropped, and t105 pushes out t5, so sending will start at t6.
    for (int i = 0; i < 105; ++i)
        session.say("t" + std::to_string(i), 0);
    EXPECT_EQ(session.queued(), IrcSession::kMaxQueued);
    EXPECT_EQ(session.dropped(), 5u);
    session.say("t105", 0);
    EXPECT_EQ(session.dropped(), 6u);
    EXPECT_THAT(session.statusText(), testing::HasSubstr("6 older lines were dropped"));
    session.connecting();
    session.connected();
    from(":irc.test 001 Host :Welcome", 50);
    from(":Host!lexitile@127.0.0.1 JOIN #lexitile", 50);
    // A welcome resets the pause to its first value, 1 second.
    EXPECT_EQ(session.disconnected("again"), 1);  // a welcome resets the pause
    ASSERT_GE(wire.size(), 4u);
    // wire holds NICK and USER first, then JOIN, then the queue's oldest surviving line.
    EXPECT_EQ(wire[2], "JOIN #lexitile\r\n");
    EXPECT_EQ(wire[3], "PRIVMSG #lexitile :t6\r\n");
    session.clearQueue();
    EXPECT_EQ(session.queued(), 0u);
    // With the queue cleared, pump has nothing left to time.
    EXPECT_LT(session.pump(1000), 0);
}

// Nothing was lost when the server never let the host in; after a welcome it was.
TEST(SessionStatus, AServerThatNeverAnsweredCouldNotBeConnected) {
    // Before a welcome every failure reads "Could not connect", and after it "Connection lost".
    // "Connection refused" shows in lower case, while "SSL handshake failed" keeps its capitals.
    const struct {
        const char* name;
        bool reached;  // the socket opened
        bool welcomed;
        const char* why;
        const char* status;
    } cases[] = {
        {"refused", false, false, "Connection refused",
         "Could not connect: connection refused; trying again soon"},
        {"tls", false, false, "SSL handshake failed",
         "Could not connect: SSL handshake failed; trying again soon"},
        {"closed before the welcome", true, false, "the server closed the connection",
         "Could not connect: the server closed the connection; trying again soon"},
        {"lost", true, true, "the server closed the connection",
         "Connection lost (the server closed the connection); trying again soon"},
    };
    for (const auto& c : cases) {
        IrcSession session(IrcConfig{"irc.test", 6667, false, "Host", "#lexitile", ""});
        session.connecting();
        if (c.reached)
            session.connected();
        if (c.welcomed)
            session.received(":irc.test 001 Host :Welcome\r\n", 0);
        EXPECT_GT(session.disconnected(c.why), 0) << c.name;
        EXPECT_EQ(session.statusText(), c.status) << c.name;
        // The next try, refused, could not connect either.
        session.connecting();
        session.disconnected("Connection refused");
        EXPECT_EQ(session.statusText(), cases[0].status) << c.name;
    }
}

TEST_F(Session, RefusalsStopRetrying) {
    // 464, 432 and 474 put the session in Failed, and disconnected then returns 0, so no retry is
    // planned.
    const std::pair<const char*, const char*> cases[] = {
        {":irc.test 464 * :Password incorrect", "The server refused the password."},
        {":irc.test 432 * Host :Erroneous nickname",
         "The server refused the nick Host: Erroneous nickname"},
        {":irc.test 474 Host #lexitile :Cannot join channel (+b)",
         "Cannot join #lexitile: Cannot join channel (+b)"},
    };
    for (const auto& [line, status] : cases) {
        session.connected();
        // A channel ban can only come after the welcome, so that case signs in first.
        if (std::string(line).find("474") != std::string::npos)
            from(":irc.test 001 Host :hi");
        from(line);
        EXPECT_EQ(session.state(), IrcSession::State::Failed) << line;
        EXPECT_EQ(session.statusText(), status);
        EXPECT_EQ(session.disconnected("closed"), 0);
    }
}

TEST_F(Session, AServerThatNeverEndsALineCannotGrowMemory) {
    signIn();
    // 200 KiB with no line ending. The next line is still read on its own, so those bytes were not
    // kept in front of it.
    session.received(std::string(200 * 1024, 'x'), 0);
    from(":Ann!a@h PRIVMSG Host :cat");
    EXPECT_EQ(session.lines().back(), "ESP from Ann: cat");
}

TEST(FloodGateTest, BurstOfFourThenOneEveryTwoSeconds) {
    FloodGate gate;
    int sent = 0;
    // From t = 0 to 20 in quarter-second steps, sending all that the gate allows.
    for (double t = 0; t <= 20; t += 0.25) {
        while (gate.maySend(t)) {
            gate.sent(t);
            ++sent;
        }
    }
    // Four at t = 0, then one each at t = 2, 4 and so on up to 20, which makes ten more.
    EXPECT_EQ(sent, 4 + 10);
}

}  // namespace
