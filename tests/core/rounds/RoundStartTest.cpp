/*
 * Tests how ShowWordClick starts a round and what it has the world say. The fixture builds the
 * tables, starts the fake world link, sets a three-minute limit and loads three words. choose()
 * then selects one as a click on the list would, and said() drains and decodes what the fake
 * client sent. The tests cover which word is removed, a click nested while the host is looked for,
 * and waiting for the letters to go out before the clock starts. They also cover asking before a
 * round in an unconnected chat, a one-time notice about a language's own letters, and lines left
 * out when no address is set. The time-limit setting and the rules text are tested here too.
 */
#include "core/game/ChoosingWords.h"
#include "core/game/RoundEnd.h"
#include "core/rounds/RoundStart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "core/rounds/Countdown.h"
#include "core/rounds/TimeLimit.h"
#include "core/rounds/WordChoice.h"
#include "core/rules/Languages.h"
#include "core/shell/Announcement.h"
#include "core/shell/Tables.h"
#include "core/text/CodePage.h"
#include "core/worldlink/Global.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

class RoundStartTest : public testing::Test {
protected:
    void SetUp() override {
        // workingDir points at the temporary folder, so files the round writes, such as
        // usedwords.nlw, land where the tests can read them.
        card.workingDir = work.path();
        BuildTables(card, world.ports);
        StartWorldLink(card, world.ports);
        card.Banner = Framed(" Corvane Lexitiles ");
        card.Host = "Host";
        card.TimeLimitText = "3";
        card.WordList.assign({"abandoner", "startling", "zygospore"});
    }
    void choose(int index) {
        // The index is set first because WordListClick reads the selection.
        card.WordList.setSelectedIndex(index);
        WordListClick(card, world.ports);
    }
    std::vector<std::string> said() {
        // Clearing sent means each call returns only what was said since the previous call, which
        // lets one test split the rules from the round start.
        std::vector<std::string> out;
        for (const auto& bytes : world.client.sent)
            out.push_back(Cp1252ToUtf8(bytes));
        world.client.sent.clear();
        return out;
    }

    test::TempFolder work;
    test::FakeWorld world;
    Card card;
};

TEST_F(RoundStartTest, TheChosenWordIsRemovedEvenWhenTheListChangedSinceTheChoice) {
    // Index 1 is "startling". After the add, the sorted list has "abandoner" at index 1, yet
    // "startling" is the word removed, leaving three.
    choose(1);
    card.WordList.add("aardvarks");  // moves "startling" away from the chosen index
    ShowWordClick(card, world.ports);
    EXPECT_THAT(card.WordList.items(), ElementsAre("aardvarks", "abandoner", "zygospore"));
    EXPECT_EQ(card.WordCount.caption, "3 words");
}

TEST_F(RoundStartTest, AChosenWordNoLongerInTheListRemovesNothing) {
    // The chosen word is already gone, so the click removes nothing else but still starts the
    // round.
    choose(1);
    card.WordList.removeAt(1);
    ShowWordClick(card, world.ports);
    EXPECT_THAT(card.WordList.items(), ElementsAre("abandoner", "zygospore"));
    EXPECT_EQ(card.RoundInProgress, 1);
}

TEST_F(RoundStartTest, AClickWhileTheHostIsLookedForStartsNoSecondRound) {
    // With no host set, the start must find the host in the transcript and pump events meanwhile.
    // The pump fires a second click once, in the middle of that search. Only one round may begin:
    // round number 1, host "Host", and the banner said exactly once.
    card.Host.clear();
    choose(1);
    world.client.transcript = "Host: \xA5\xA5\xA5 Corvane Lexitiles \xA5\xA5\xA5\r\n";
    int nested = 0;
    world.pump.onPump = [&] {
        if (nested++ == 0)
            ShowWordClick(card, world.ports);
    };
    ShowWordClick(card, world.ports);
    EXPECT_GT(nested, 0);
    EXPECT_EQ(card.RoundNumber, 1);
    EXPECT_EQ(card.Host, "Host");
    const auto texts = said();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), card.Banner), 1);
}

// The round's clock starts when the world has sent the letters, however long that takes,
// but a link that sends nothing holds the round back half a minute at most.
struct SendingCase {
    const char* name;
    bool paced;    // every line said waits; one goes out each time events run
    bool stalled;  // nothing goes out
    // Bounds in seconds from the click to card.RoundStart.
    double minWait, maxWait;
    // Status text expected once the wait is over.
    const char* status;
};

void PrintTo(const SendingCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundStartSending : public RoundStartTest, public testing::WithParamInterface<SendingCase> {};

TEST_P(RoundStartSending, TheClockStartsWhenTheLettersHaveGoneOut) {
    const SendingCase& c = GetParam();
    // The start must reset this to the full limit before it waits.
    card.Countdown.caption = "0:00";  // as the last round left it
    world.client.holdEachLine = c.paced;
    world.client.stalled = c.stalled;
    int ticksDuringWait = 0;
    std::size_t readsDuringWait = 0;
    // Every pump runs one timer tick and checks the round is already set up: countdown at 3:00 and
    // shown, status "Sending the letters ...". The tick must make no client calls (reads stay 0),
    // so answers are not read before the letters are out.
    world.pump.onPump = [&] {
        EXPECT_EQ(card.Countdown.caption, "3:00");
        EXPECT_TRUE(card.Countdown.visible);
        EXPECT_EQ(card.statusText, "Sending the letters ...");
        EXPECT_EQ(card.RoundInProgress, 1);
        const std::size_t calls = world.client.calls.size();
        MyTimerTick(card, world.ports);  // a tick of the timer the start switched on
        ++ticksDuringWait;
        readsDuringWait += world.client.calls.size() - calls;
    };
    choose(1);
    const double clicked = world.clock.mono;
    ShowWordClick(card, world.ports);

    // RoundStart equals the clock after the click, so the clock starts only when the wait ends.
    const double waited = card.RoundStart - clicked;
    EXPECT_GE(waited, c.minWait);
    EXPECT_LE(waited, c.maxWait);
    EXPECT_EQ(card.RoundStart, world.clock.mono);
    // When stalled, every line said is still waiting in the client; otherwise none is.
    EXPECT_EQ(world.client.waiting, c.stalled ? said().size() : 0u);
    EXPECT_EQ(ticksDuringWait, world.pump.pumps);
    // Events run only while lines are held, so a link that sends at once never pumps.
    EXPECT_EQ(ticksDuringWait > 0, c.paced);
    EXPECT_EQ(readsDuringWait, 0u);
    EXPECT_EQ(card.statusText, c.status);
    EXPECT_EQ(card.Countdown.caption, "3:00");
    EXPECT_TRUE(card.Countdown.visible);
    EXPECT_FALSE(card.roundStarting);
    EXPECT_EQ(card.RoundInProgress, 1);

    // The countdown runs from there.
    world.clock.advance(5.5);
    // The display counts whole seconds: 5.5 seconds into 180 shows 2:55.
    MyTimerTick(card, world.ports);
    EXPECT_EQ(card.Countdown.caption, "2:55");
}

// A stalled link holds the start 30 to 30.25 seconds, then the round starts anyway with the
// slow-network status. A paced link waits between 0.01 and 5 seconds.
INSTANTIATE_TEST_SUITE_P(
    Links, RoundStartSending,
    testing::Values(SendingCase{"SentAtOnce", false, false, 0, 0, "Counting Down ..."},
                    SendingCase{"Paced", true, false, 0.01, 5, "Counting Down ..."},
                    SendingCase{"Stalled", true, true, 30, 30.25,
                                "Slow network: round started late"}),
    [](const testing::TestParamInfo<SendingCase>& info) { return info.param.name; });

// A chat that is not connected would show the letters late, with the clock running, or
// never: the host is asked first, and only Yes starts the round.
struct NotConnectedCase {
    const char* name;
    bool connected;
    bool yes;
    // asked: a yes/no box is expected; starts: the round is expected to begin.
    bool asked;
    bool starts;
};

void PrintTo(const NotConnectedCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundStartNotConnected : public RoundStartTest,
                               public testing::WithParamInterface<NotConnectedCase> {};

TEST_P(RoundStartNotConnected, AsksBeforeSpeakingToNobody) {
    const NotConnectedCase& c = GetParam();
    world.client.connected = c.connected;
    // The answer is queued before the click; when connected, no box is shown and it stays unused.
    world.dialogs.answers.push_back(c.yes);
    choose(1);
    ShowWordClick(card, world.ports);
    const auto& boxes = world.dialogs.boxes;
    ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(boxes[0].kind, "yesno");
        EXPECT_EQ(boxes[0].text, "The chat is not connected. Start the round anyway?");
        EXPECT_EQ(boxes[0].title, "Talking to yourself?");
    }
    EXPECT_EQ(card.RoundInProgress, c.starts ? 1 : 0);
    EXPECT_EQ(card.RoundNumber, c.starts ? 1 : 0);
    EXPECT_EQ(said().empty(), !c.starts);
    // A started round takes the chosen word from the list (3 to 2) and writes usedwords.nlw; a
    // declined one changes neither.
    EXPECT_EQ(card.WordList.count(), c.starts ? 2 : 3);
    EXPECT_EQ(std::filesystem::exists(work.path() / "usedwords.nlw"), c.starts);
    EXPECT_EQ(card.ShowWord.caption, c.starts ? "Show Word Again" : "Show Word");

    // During the round the letters are said again without a question.
    world.client.connected = false;
    world.dialogs.boxes.clear();
    // In a started round the click only repeats the letters, so no box appears even though the
    // chat is down. Without a round it asks again.
    ShowWordClick(card, world.ports);
    EXPECT_EQ(world.dialogs.boxes.size(), c.starts ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Chats, RoundStartNotConnected,
    testing::Values(NotConnectedCase{"Connected", true, false, false, true},
                    NotConnectedCase{"NotConnectedNo", false, false, true, false},
                    NotConnectedCase{"NotConnectedYes", false, true, true, true}),
    [](const testing::TestParamInfo<NotConnectedCase>& info) { return info.param.name; });

// A language with letters of its own says once, as the round opens, that they count; the
// others open as they always have.
struct OwnLettersCase {
    const char* name;
    const char* language;
    const char* word;
    const char* line;  // empty: none
};

class RoundStartOwnLetters : public RoundStartTest,
                             public testing::WithParamInterface<OwnLettersCase> {};

TEST_P(RoundStartOwnLetters, AreToldOnceAsTheRoundOpens) {
    const OwnLettersCase& c = GetParam();
    // Here sent is compared directly as UTF-8 text, with no decoding step.
    world.client.carriesUtf8 = true;
    // The language's letters must be accepted for carrying before the round can use them.
    ASSERT_TRUE(CarryLettersOf(card, world.ports, LanguageOf(c.language)));
    card.language = &LanguageOf(c.language);
    card.WordList.assign({c.word});
    choose(0);
    ShowWordClick(card, world.ports);
    ASSERT_EQ(card.RoundInProgress, 1);
    const auto& sent = world.client.sent;
    const auto told = std::count_if(sent.begin(), sent.end(), [](const std::string& line) {
        return line.find("letters of their own") != std::string::npos;
    });
    if (*c.line) {
        EXPECT_EQ(told, 1);
        EXPECT_THAT(sent, testing::Contains(std::string(c.line)));
        // Before the letters, after the time allowed.
        const auto at = std::find(sent.begin(), sent.end(), std::string(c.line));
        EXPECT_NE(std::find(sent.begin(), at, Framed(" You have three minutes ")), at);
    } else {
        EXPECT_EQ(told, 0);
    }
    // The letters said again every minute do not say it again.
    world.client.sent.clear();
    // 61 seconds of ticks crosses the one-minute repeat of the letters. Sent must not be empty,
    // which proves lines went out, and none of them may repeat the notice.
    for (int second = 0; second < 61; ++second) {
        world.clock.advance(1.0);
        MyTimerTick(card, world.ports);
    }
    EXPECT_FALSE(world.client.sent.empty());
    for (const std::string& line : world.client.sent)
        EXPECT_EQ(line.find("letters of their own"), std::string::npos) << line;
}

// Polish and German have letters of their own and get one line each; French and English get none.
INSTANTIATE_TEST_SUITE_P(
    , RoundStartOwnLetters,
    testing::Values(
        OwnLettersCase{
            "Polish", "pl", "\u017C\u0142opniesz",
            "\u00A5\u00A5\u00A5 \u0104 \u0106 \u0118 \u0141 \u0143 \u00D3 \u015A \u0179 \u017B are "
            "letters of their own here: type them as they are \u00A5\u00A5\u00A5"},
        OwnLettersCase{
            "German", "de", "abendr\u00F6te",
            "\u00A5\u00A5\u00A5 \u00C4 \u00D6 \u00DC are letters of their own here: type them "
            "as they are \u00A5\u00A5\u00A5"},
        OwnLettersCase{"French", "fr", "abandonne", ""},
        OwnLettersCase{"English", "en_US", "abandoner", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundStartTest, RoundsAfterTheHundredthAreNamedInDigits) {
    // Round 100 is already played, so the next round is 101, and both the label and the spoken
    // frame use digits.
    card.RoundNumber = 100;
    choose(0);
    ShowWordClick(card, world.ports);
    EXPECT_EQ(card.RoundLabel.caption, "Round 101");
    EXPECT_THAT(said(), testing::Contains(Framed(" Round 101 ")));
    // The chosen word (index 0) is recorded upper-cased, ending in CRLF.
    EXPECT_EQ(work.read("usedwords.nlw"), "ABANDONER\r\n");
}

TEST_F(RoundStartTest, TheTimeLimitAndTheRulesAreSpoken) {
    card.TimeLimitText = "1";
    // Each click says the limit at once, "minute" for 1 and "minutes" otherwise.
    MinsAllowedClick(card, world.ports);
    card.TimeLimitText = "9";
    MinsAllowedClick(card, world.ports);
    EXPECT_THAT(said(), ElementsAre("The time limit is 1 minute", "The time limit is 9 minutes"));
    card.complaintsAddress = "words@example.net";
    ShowrulesClick(card, world.ports);
    const auto rules = said();
    // With an address set, the rules come to six lines, and the fifth ends with that address.
    ASSERT_EQ(rules.size(), 6u);
    EXPECT_EQ(rules[0], card.Banner);
    EXPECT_EQ(rules[1], "The rules are simple ....");
    EXPECT_THAT(rules[4], testing::EndsWith("don't blame me but rather email words@example.net"));
    EXPECT_THAT(rules[5], testing::StartsWith("The spell checker is regional"));
}

// No address is invented: until the host sets one, the line that would name it is left out.
TEST_F(RoundStartTest, WithoutAddressesTheirLinesAreLeftOut) {
    ShowrulesClick(card, world.ports);
    auto rules = said();
    // Without an address the rules are one line shorter: the line naming it is gone, and the
    // spell-checker line moves up to fifth.
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_THAT(rules[3], testing::StartsWith("You may ESP the words"));
    EXPECT_THAT(rules[4], testing::StartsWith("The spell checker is regional"));

    choose(0);
    ShowWordClick(card, world.ports);
    const auto start = said();
    ASSERT_GE(start.size(), 3u);
    // The round start opens with a framed version line, a blank line and the banner.
    EXPECT_EQ(start[0], Framed(" Corvane Lexitile Version 1.0 "));
    EXPECT_EQ(start[1], "");
    EXPECT_EQ(start[2], card.Banner);
}

// Each world tells its players once how to answer there, right after the host is named and
// after the rules' "ESP" lines, with the name in use now; the game's own lines stay.
TEST_F(RoundStartTest, EachChatNetworkSaysHowToAnswerThere) {
    using Way = WorldClient::AnswerWay;
    // AsTheGameSays adds no line; each of the other ways adds one line naming the client's
    // ownName.
    const std::pair<Way, const char*> cases[] = {
        {Way::AsTheGameSays, nullptr},
        {Way::PrivateMessage, "Send your words privately: /msg Host_ your words"},
        {Way::SlashCommand,
         "Send your words with /answer words: your words, or in a direct message to Host_"}};
    for (const auto& [way, line] : cases) {
        world.client.answerWay = way;
        world.client.ownName = "Host_";
        ShowrulesClick(card, world.ports);
        auto rules = said();
        ASSERT_GE(rules.size(), 4u);
        EXPECT_THAT(rules[3], testing::StartsWith("You may ESP the words"));
        EXPECT_EQ(rules.size(), line ? 6u : 5u);
        if (line) {
            EXPECT_EQ(rules[4], line);
        }

        choose(0);
        ShowWordClick(card, world.ports);
        const auto start = said();
        const auto hosted = std::find(start.begin(), start.end(), Framed(" Hosted by Host_ "));
        ASSERT_NE(hosted, start.end());
        if (line) {
            EXPECT_EQ(*(hosted + 1), line);
            // The line follows the host line and is said only once in the whole start.
            EXPECT_EQ(std::count(start.begin(), start.end(), line), 1);
        } else {
            EXPECT_EQ(*(hosted + 1), Framed(" You have three minutes "));
        }
        // Clearing the round and the caption lets the next pass start a fresh round instead of
        // only repeating the letters.
        card.RoundInProgress = 0;
        card.ShowWord.caption = "Show Word";
    }
}

TEST_F(RoundStartTest, TheTimeLimitTakesOnlyItsChoicesAndNoneDuringARound) {
    const std::pair<const char*, const char*> cases[] = {
        {"7", "7"}, {"12", "7"}, {"", "7"}, {"x", "7"}, {" 2 ", "2"}};
    for (const auto& [typed, kept] : cases) {
        TimeLimitChosen(card, typed);
        EXPECT_EQ(card.TimeLimitText, kept) << typed;
    }
    // With no round running, the countdown already shows the chosen limit.
    EXPECT_EQ(card.Countdown.caption, "2:00");
    card.RoundInProgress = 1;
    // During a round even a valid choice is ignored.
    TimeLimitChosen(card, "4");
    EXPECT_EQ(card.TimeLimitText, "2");
    // Focusing the box during a round shows a message and sends focus to the word-to-add field.
    TimeLimitGotFocus(card, world.ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].text,
              "You cannot change the time limit while a round is in progress - people would just "
              "get mad at you.");
    EXPECT_EQ(card.focusWordToAdd, 1);
}

}  // namespace
