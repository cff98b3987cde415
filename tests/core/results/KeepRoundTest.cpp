// Keeping each round: what the core hands the results store at the end of a round, bounded
// against a flood, and a failing store told to the host once while the game goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game/RoundEnd.h"
#include "core/game/StartUp.h"
#include "core/results/KeepRound.h"
#include "core/rounds/Countdown.h"
#include "core/rounds/RoundStart.h"
#include "core/rounds/WordChoice.h"
#include "engines/NuspellEngine.h"
#include "engines/PracticeWorld.h"
#include "engines/results/SqliteResultsStore.h"
#include "support/ChooseInOrder.h"
#include "support/FakePorts.h"
#include "support/StoredRounds.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class KeptRound : public testing::Test {
protected:
    void SetUp() override {
        world.ports.world = &practice;
        world.ports.spell = &speller;
        world.ports.results = &store;
        card.workingDir = work.path();
        card.settingsDir = work.path().string() + "/";
        StartUp(card, world.ports);
        card.TimeLimitText = "1";
    }

    // Plays a round of `word` (its letters left in order on the grid); act(second) runs
    // before each tick of the countdown.
    void play(const std::string& word, const std::function<void(int)>& act) {
        test::ChooseInOrder(card, world.ports, world.random, word);
        ShowWordClick(card, world.ports);
        for (int second = 1; card.RoundInProgress == 1 && second < 200; ++second) {
            world.clock.advance(1.0);
            act(second);
            MyTimerTick(card, world.ports);
        }
    }

    test::TempFolder work;
    test::FakeWorld world;
    PracticeWorld practice;
    NuspellEngine speller{{.folders = {}, .preferred = "en_US"}};
    test::StoredRounds store;
    Card card;
};

struct Judged {
    std::string player;
    std::string word;
    std::string verdict;
    int points;
};

std::vector<Judged> judgedOf(const RoundRecord& round) {
    std::vector<Judged> out;
    for (const PlayerRound& player : round.players)
        for (const JudgedWord& word : player.words)
            out.push_back({player.name, word.word, word.verdict, word.points});
    return out;
}

bool operator==(const Judged& a, const Judged& b) {
    return a.player == b.player && a.word == b.word && a.verdict == b.verdict &&
           a.points == b.points;
}

void PrintTo(const Judged& j, std::ostream* os) {
    *os << j.player << " " << j.word << " " << j.verdict << " " << j.points;
}

TEST_F(KeptRound, EveryWordIsKeptWithItsVerdictAfterTheScoresAreOut) {
    world.clock.utc = 1714593600;  // 2024-05-01 20:00:00 UTC
    play("startling", [&](int second) {
        if (second == 5)
            practice.esp("Ann", "start, tart tint");
        if (second == 8)
            practice.esp("Bob", "rant at startling xyzzy tatt");
        if (second == 9)
            practice.esp("Cy", "gnilt");
    });
    ASSERT_THAT(store.rounds, SizeIs(1));
    const RoundRecord& round = store.rounds[0];
    EXPECT_EQ(round.number, 1);
    EXPECT_EQ(round.word, "STARTLING");
    EXPECT_EQ(round.grid, "STARTLING");
    EXPECT_EQ(round.timeLimitMinutes, 1);
    EXPECT_EQ(round.world, "practice");
    EXPECT_EQ(round.language, "en_US");
    EXPECT_EQ(round.startedUtc, "2024-05-01T20:00:00Z");
    EXPECT_GT(round.endedUtc, "2024-05-01T20:01:00Z");
    EXPECT_THAT(
        judgedOf(round),
        ElementsAre(
            Judged{"Ann", "start", "accepted", 5}, Judged{"Ann", "tart", "accepted", 4},
            Judged{"Ann", "tint", "accepted", 4}, Judged{"Bob", "at", "length", 0},
            Judged{"Bob", "rant", "accepted", 4}, Judged{"Bob", "startling", "accepted", 20},
            Judged{"Bob", "tatt", "letter supply", 0}, Judged{"Bob", "xyzzy", "middle letter", 0},
            Judged{"Cy", "gnilt", "misspelled", 0}));
    ASSERT_THAT(round.players, SizeIs(3));
    EXPECT_EQ(round.players[0].points, 13);
    EXPECT_EQ(round.players[1].points, 24);
    EXPECT_EQ(round.players[1].rawText, "Bob: rant at startling xyzzy tatt");
    EXPECT_EQ(round.players[1].rawLeftOut, 0u);
    EXPECT_EQ(card.roundsKept, 1u);

    // A round nobody answered is kept too, with no players.
    play("pacemaker", [](int) {});
    ASSERT_THAT(store.rounds, SizeIs(2));
    EXPECT_EQ(store.rounds[1].number, 2);
    EXPECT_THAT(store.rounds[1].players, SizeIs(0));
}

// Accents cross the world in Windows-1252 and are played as the plain letters: judged,
// spelled, scored and kept as "came" and "cream"; the raw text keeps what was sent.
TEST_F(KeptRound, AnAccentedAnswerIsPlayedAndKeptAsItsPlainLetters) {
    play("pacemaker", [&](int second) {
        if (second == 5)
            practice.esp("Zo\u00EB", "C\u00C4M\u00C9 cr\u00E8am");
    });
    EXPECT_THAT(card.GoodWords.items(), ElementsAre("came", "cream"));
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Zo\u00EB: 9"));
    ASSERT_THAT(store.rounds, SizeIs(1));
    EXPECT_THAT(judgedOf(store.rounds[0]), ElementsAre(Judged{"Zo\u00EB", "came", "accepted", 4},
                                                       Judged{"Zo\u00EB", "cream", "accepted", 5}));
    EXPECT_EQ(store.rounds[0].players[0].rawText, "Zo\u00EB: C\u00C4M\u00C9 cr\u00E8am");
}

TEST_F(KeptRound, AFailedWriteIsToldOnceAndTheGameGoesOn) {
    store.failWith = "database or disk is full";
    play("startling", [&](int second) {
        if (second == 5)
            practice.esp("Ann", "start");
    });
    play("pacemaker", [&](int second) {
        if (second == 5)
            practice.esp("Ann", "came");
    });
    ASSERT_THAT(world.dialogs.boxes, SizeIs(1));
    EXPECT_THAT(world.dialogs.boxes[0].text, testing::HasSubstr("database or disk is full"));
    // The game went on: both rounds were scored and the card is ready for the next word.
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000009:Ann"));
    EXPECT_EQ(card.statusText, "Select a word for next round ...");

    // Once a round is kept again, a later failure is told again.
    store.failWith.reset();
    play("abdicated", [](int) {});
    store.failWith = "disk I/O error";
    play("abdicates", [](int) {});
    ASSERT_THAT(world.dialogs.boxes, SizeIs(2));
    EXPECT_THAT(world.dialogs.boxes[1].text, testing::HasSubstr("disk I/O error"));
}

// A damaged results file at start: the host is told it was moved aside, and the game plays
// on into a new file.
TEST_F(KeptRound, ADamagedResultsFileIsToldAndTheGamePlaysIntoANewOne) {
    work.write("lexitile.sqlite", std::string(3000, '\x07'));
    SqliteResultsStore real(work / "lexitile.sqlite", world.clock.utc);
    world.ports.results = &real;
    ReportResultsProblems(world.ports);
    ASSERT_THAT(world.dialogs.boxes, SizeIs(1));
    EXPECT_THAT(world.dialogs.boxes[0].text, testing::HasSubstr("moved aside"));
    EXPECT_EQ(work.read("lexitile-damaged-2024-05-01-200000.sqlite"), std::string(3000, '\x07'));
    play("startling", [&](int second) {
        if (second == 5)
            practice.esp("Ann", "start");
    });
    EXPECT_THAT(world.dialogs.boxes, SizeIs(1));
    const std::vector<RoundRecord> kept = real.tonight();
    ASSERT_THAT(kept, SizeIs(1));
    ASSERT_THAT(kept[0].players, SizeIs(1));
    EXPECT_EQ(kept[0].players[0].points, 5);
}

// Results found unusable at start were told then, with the reason: a round ends without
// another box, and nothing is handed to the store.
TEST_F(KeptRound, ResultsUnusableAtStartAreNotToldAgainAtEachRound) {
    store.unavailable = true;
    store.problems = {
        "The results file /home/ann/lexitile.sqlite cannot be used (its folder "
        "cannot be written: permission denied); the rounds of this game will not "
        "be kept."};
    ReportResultsProblems(world.ports);
    ASSERT_THAT(world.dialogs.boxes, SizeIs(1));
    play("startling", [&](int second) {
        if (second == 5)
            practice.esp("Ann", "start");
    });
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000005:Ann"));
    EXPECT_THAT(world.dialogs.boxes, SizeIs(1));
    EXPECT_THAT(store.rounds, SizeIs(0));
}

// A stranger's flood: a megabyte in ten thousand lines. The words are kept as judged; the
// raw text is cut at a fixed size, saying how much was left out.
TEST(RecordOfRound, AFloodIsKeptBounded) {
    Card card;
    const std::string tiles = "STARTLING";
    for (int i = 0; i < 9; ++i)
        card.letter[static_cast<std::size_t>(i)].caption =
            tiles.substr(static_cast<std::size_t>(i), 1);
    card.ThisWord = "STARTLING";
    std::vector<std::string> entries;
    std::size_t floodBytes = 0;
    const std::string line = "Eve: " + std::string(95, 'x');
    for (int i = 0; i < 10000; ++i) {
        entries.push_back(line);
        floodBytes += line.size() + 1;
    }
    floodBytes -= 1;  // no line break after the last line
    entries.push_back("Ann: tart");
    card.ESPList.assign(entries);
    card.AvyList.assign({"Ann", "Eve"});
    card.outcome.players = {{"Ann", {{"tart", Verdict::Accepted, 4}}, 4},
                            {"Eve", {{"xxxx", Verdict::MiddleLetter, 0}}, 0}};

    const RoundRecord round = RecordOfRound(card, 0, 60, "practice");
    ASSERT_THAT(round.players, SizeIs(2));
    const PlayerRound& eve = round.players[1];
    EXPECT_LE(eve.rawText.size(), kRawTextPerPlayer);
    EXPECT_GT(eve.rawText.size(), kRawTextPerPlayer - line.size() - 1);
    EXPECT_EQ(eve.rawText.size() + eve.rawLeftOut, floodBytes);
    EXPECT_EQ(eve.rawText.substr(0, line.size()), line);
    ASSERT_THAT(eve.words, SizeIs(1));
    EXPECT_EQ(eve.words[0].verdict, "middle letter");
    EXPECT_EQ(round.players[0].rawText, "Ann: tart");
    EXPECT_EQ(round.players[0].rawLeftOut, 0u);
}

}  // namespace
