// A whole game through the core: the practice world, a real spell checker and a fake clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game/RoundEnd.h"
#include "core/game/StartUp.h"
#include "core/rounds/Countdown.h"
#include "core/rounds/RoundStart.h"
#include "core/rounds/WordChoice.h"
#include "core/shell/Announcement.h"
#include "core/worldlink/Global.h"
#include "engines/NuspellEngine.h"
#include "engines/PracticeWorld.h"
#include "engines/SwitchableWorld.h"
#include "support/ChooseInOrder.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// A world client that cannot tell the host's name: the card then looks for it in the chat.
class NamelessWorld : public SwitchableWorld {
public:
    using SwitchableWorld::SwitchableWorld;
    std::string OwnAvatarName() const override { return {}; }
};

std::string framed(const std::string& text) {
    return Framed(text);
}
class WholeRound : public testing::Test {
protected:
    void SetUp() override {
        world.ports.world = &practice;
        world.ports.spell = &speller;
        startCard("3");
    }

    // A card started afresh in the test's folder, with a time limit of so many minutes.
    void startCard(const char* minutes) {
        card = Card();
        card.workingDir = work.path();
        card.settingsDir = work.path().string() + "/";
        StartUp(card, world.ports);
        card.TimeLimitText = minutes;
    }

    // Chooses a word with the letters left in their order on the grid.
    void choose(const std::string& word) {
        test::ChooseInOrder(card, world.ports, world.random, word);
    }

    // What the host said since the last call, one line each ("Host: " dropped).
    std::vector<std::string> hostSaid() {
        std::vector<std::string> said;
        const auto& lines = practice.lines();
        for (std::size_t i = seen; i < lines.size(); ++i) {
            if (lines[i].rfind("Host: ", 0) == 0)
                said.push_back(lines[i].substr(6));
        }
        seen = lines.size();
        return said;
    }

    // One tick a second until the round has ended; calls act(second) before each tick.
    void runCountdown(const std::function<void(int)>& act) {
        for (int second = 1; card.RoundInProgress == 1 && second < 400; ++second) {
            world.clock.advance(1.0);
            act(second);
            MyTimerTick(card, world.ports);
            shown[second] = card.Countdown.visible ? card.Countdown.caption : "";
        }
    }

    test::TempFolder work;
    test::FakeWorld world;
    PracticeWorld practice;
    NuspellEngine& speller = test::AmericanDictionary();
    Card card;
    std::size_t seen = 0;
    std::map<int, std::string> shown;
};

TEST_F(WholeRound, TwoRoundsFromShowingTheWordToTheTotals) {
    practice.esp("Early", "tart");  // before the round: not an answer
    card.homePage = "https://lexitile.example.org/";
    choose("startling");
    ASSERT_EQ(card.ThisWord, "STARTLING");
    ShowWordClick(card, world.ports);
    EXPECT_EQ(card.Host, "Host");
    EXPECT_THAT(hostSaid(),
                ElementsAreArray(std::vector<std::string>{
                    framed(" Corvane Lexitile Version 1.0 "),
                    "This host program may be downloaded from "
                    "https://lexitile.example.org/",
                    "", card.Banner, framed(" Hosted by Host "), framed(" You have three minutes "),
                    framed(" Round One "), LetterRow("S", "T", "A"), LetterRow("R", "T", "L"),
                    LetterRow("I", "N", "G")}));
    EXPECT_EQ(card.statusText, "Counting Down ...");
    EXPECT_EQ(work.read("usedwords.nlw"), "STARTLING\r\n");
    EXPECT_EQ(card.WordCount.caption, "8999 words");

    std::map<int, std::vector<std::string>> saidAt;
    runCountdown([&](int second) {
        if (second == 5)
            practice.esp("Ann", "start, tart tint");
        if (second == 30)
            practice.esp("Bob", "rant at startling xyzzy");
        if (second == 40)
            practice.speak("Mallory", card.Banner);  // must not move the cut
        if (second == 50) {
            practice.esp("Ann", "tart");
            practice.esp("Eve", "tart");
            practice.speak("Dan", "ESP from Dan: tart");
        }
        if (second == 60)
            card.Banned.add("Eve");  // banned after her answer was captured
        if (second == 100)
            practice.esp("Cy", "note: gnilt");
        if (second == 181)
            practice.esp("Late", "tart");  // in the last two seconds: counts
        const auto said = hostSaid();
        if (!said.empty())
            saidAt[second - 1] = said;
    });
    saidAt[182] = hostSaid();

    const std::vector<std::string> letters = {LetterRow("S", "T", "A"), LetterRow("R", "T", "L"),
                                              LetterRow("I", "N", "G")};
    auto withRows = [&](const std::string& line) {
        std::vector<std::string> v = {line};
        v.insert(v.end(), letters.begin(), letters.end());
        return v;
    };
    std::map<int, std::vector<std::string>> expected = {
        {60, withRows(framed(" Two minutes left "))},
        {120, withRows(framed(" One minute left "))},
        {170, withRows(framed(" Ten seconds left "))},
        {182,
         {framed(" Round One "), framed(" Time is up "),
          framed(" The nine letter word was STARTLING "), framed(" Scores for Round 1 "),
          "0 points  Cy", "4 points  Late", "13 points  Ann", "24 points  Bob"}},
    };
    EXPECT_EQ(saidAt, expected);
    EXPECT_EQ(shown[60], "2:00");
    EXPECT_EQ(shown[180], "0:00");
    EXPECT_EQ(shown[181], "");  // hidden a second after 0:00
    EXPECT_EQ(card.RoundInProgress, -1);
    EXPECT_EQ(card.statusText, "Select a word for next round ...");
    EXPECT_THAT(card.MisSpells.items(), testing::ElementsAre("gnilt"));
    EXPECT_THAT(card.TotalScore.items(),
                testing::ElementsAre("000000:Cy", "000004:Late", "000013:Ann", "000024:Bob"));

    // The same word cannot be shown again; a new one starts round two.
    ShowWordClick(card, world.ports);
    EXPECT_EQ(world.dialogs.boxes.back().title, "Surely you don't want to use the same word again");
    choose("pacemaker");
    ShowWordClick(card, world.ports);
    hostSaid();
    runCountdown([&](int second) {
        if (second == 20)
            practice.esp("Ann", "came");
        if (second == 25)
            practice.esp("Bob", "maker");
    });
    EXPECT_THAT(hostSaid(), testing::Contains(framed(" Scores for Round 2 ")));
    EXPECT_THAT(card.TotalScore.items(),
                testing::ElementsAre("000000:Cy", "000004:Late", "000017:Ann", "000029:Bob"));
}

// Ticks fire while the round start lets events run (the host lookup waits a second at a
// time); nothing from before a round's banner may be scored, in the first round or later.
TEST_F(WholeRound, NothingSentBeforeARoundsBannerIsScored) {
    for (const bool worldTellsTheName : {false, true}) {
        SCOPED_TRACE(worldTellsTheName ? "the world tells the host's name" : "the card looks");
        PracticeWorld chat;
        NamelessWorld nameless(chat);
        SwitchableWorld telling(chat);
        world.ports.world = worldTellsTheName ? static_cast<WorldClient*>(&telling) : &nameless;
        startCard("1");
        // A player echoes the banner the moment the host says it.
        chat.onLine = [&](const std::string& line) {
            if (line == "Host: " + card.Banner)
                chat.speak("Mallory", card.Banner);
        };
        int ticksDuringStart = 0;
        world.pump.onPump = [&] {
            ++ticksDuringStart;
            world.clock.advance(5);  // ten-second marks pass while the start waits
            MyTimerTick(card, world.ports);
        };
        const auto playRound = [&](const std::string& word, const std::string& player,
                                   const std::string& answer) {
            choose(word);
            ShowWordClick(card, world.ports);
            for (int second = 1; card.RoundInProgress == 1 && second < 100; ++second) {
                world.clock.advance(1.0);
                if (second == 5)
                    chat.esp(player, answer);
                MyTimerTick(card, world.ports);
            }
        };

        chat.esp("Zed", "ready when you are");
        chat.esp("Early", "tart");
        playRound("startling", "Ann", "start");
        if (worldTellsTheName) {
            EXPECT_EQ(card.Host, "Host");  // never the echoing player
        }
        EXPECT_EQ(ticksDuringStart > 0, !worldTellsTheName);
        EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: 5"));

        chat.esp("Zed", "came");  // between rounds: before round two's banner
        playRound("pacemaker", "Bob", "maker");
        EXPECT_THAT(card.RoundScore.items(), ElementsAre("Bob: 5"));
        EXPECT_THAT(card.TotalScore.items(), ElementsAre("000005:Ann", "000005:Bob"));
    }
}

// The host's avatar renamed, or another world chosen, between rounds: the next round takes
// the new name and reads only its own answers.
TEST_F(WholeRound, ANewHostNameOrWorldBetweenRoundsReadsOnlyTheNewRound) {
    for (const bool switchWorlds : {false, true}) {
        SCOPED_TRACE(switchWorlds ? "switched worlds" : "renamed the host");
        PracticeWorld first;
        PracticeWorld second;
        SwitchableWorld chosen(first);
        PracticeWorld* playing = &first;
        world.ports.world = &chosen;
        startCard("1");
        const auto playRound = [&](const std::string& word, const std::string& player,
                                   const std::string& answer) {
            choose(word);
            ShowWordClick(card, world.ports);
            for (int s = 1; card.RoundInProgress == 1 && s < 100; ++s) {
                world.clock.advance(1.0);
                if (s == 5)
                    playing->esp(player, answer);
                MyTimerTick(card, world.ports);
            }
        };
        playRound("startling", "Ann", "start");
        EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: 5"));

        second.esp("Zed", "came");  // waits in the other world from before round two
        if (switchWorlds) {
            ASSERT_TRUE(second.setHostName("Boss"));
            chosen.switchTo(second);
            playing = &second;
        } else {
            ASSERT_TRUE(first.setHostName("Boss"));
        }
        playRound("pacemaker", "Bob", "maker");
        EXPECT_EQ(card.Host, "Boss");
        const auto& lines = playing->lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Boss: " + Framed(" Hosted by Boss ")),
                  lines.end());
        EXPECT_THAT(card.RoundScore.items(), ElementsAre("Bob: 5"));
    }
}

// Ticks held back (a box open on the card) from before 0:10 until after 0:00: the
// catch-up says time is up, with no ten-second warning first.
TEST_F(WholeRound, ACatchUpPastTheEndSaysTimeIsUpWithoutTheTenSecondWarning) {
    card.TimeLimitText = "1";
    choose("startling");
    ShowWordClick(card, world.ports);
    world.clock.advance(45);
    MyTimerTick(card, world.ports);
    hostSaid();
    world.clock.advance(17.5);  // 0:15 to two and a half seconds past 0:00
    MyTimerTick(card, world.ports);
    const std::vector<std::string> said = hostSaid();
    EXPECT_EQ(std::count(said.begin(), said.end(), framed(" Ten seconds left ")), 0);
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[0], framed(" Round One "));
    EXPECT_EQ(said[1], framed(" Time is up "));
    EXPECT_EQ(card.RoundInProgress, -1);
}

TEST_F(WholeRound, TheCountdownHandlesEachSecondOnceWhateverTheClockDoes) {
    card.TimeLimitText = "3";
    choose("startling");
    ShowWordClick(card, world.ports);
    hostSaid();
    // Midnight during the round, and the time of day put back an hour: neither counts.
    world.clock.tod = 86400 - 30;
    int ends = 0;
    for (int second = 1; card.RoundInProgress == 1 && second < 400; ++second) {
        world.clock.advance(1.0);
        if (second == 50)
            world.clock.tod -= 3600;
        if (second == 59)
            continue;  // the tick of 2:01 comes late...
        MyTimerTick(card, world.ports);
        if (second == 60 || second == 100)
            MyTimerTick(card, world.ports);  // ...two in one second
        if (second == 119)
            world.clock.advance(1.5);  // 1:00 is skipped over
        ends = second;
    }
    const std::vector<std::string> said = hostSaid();
    auto count = [&](const std::string& text) {
        return std::count(said.begin(), said.end(), text);
    };
    EXPECT_EQ(count(framed(" Two minutes left ")), 1);
    EXPECT_EQ(count(framed(" One minute left ")), 1);
    EXPECT_EQ(count(framed(" Ten seconds left ")), 1);
    EXPECT_EQ(count(framed(" Time is up ")), 1);
    EXPECT_EQ(ends, 182 - 1);  // the full limit: 1.5 s were skipped at 1:00
}

TEST_F(WholeRound, ShowWordRefusesWithoutAWordAndRepeatsDuringARound) {
    ShowWordClick(card, world.ports);
    EXPECT_EQ(world.dialogs.boxes.back().title, "What an I supposed to do - guess?");
    EXPECT_EQ(card.RoundInProgress, 0);

    choose("startling");
    ShowWordClick(card, world.ports);
    hostSaid();
    world.clock.advance(5.2);
    MyTimerTick(card, world.ports);
    ShowWordClick(card, world.ports);
    EXPECT_THAT(hostSaid(),
                ElementsAreArray(std::vector<std::string>{
                    framed(" Time remaining: 2:55 "), framed(" Round One "),
                    LetterRow("S", "T", "A"), LetterRow("R", "T", "L"), LetterRow("I", "N", "G")}));
    EXPECT_EQ(card.RoundNumber, 1);
}

}  // namespace
