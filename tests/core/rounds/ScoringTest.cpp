/*
 * Tests how a round's accepted words become points, and how round scores and running totals are
 * kept and announced. answers() fills card.outcome and AvyList as collecting the answers would.
 * scoreRound() then accepts every sent word and runs JudgeAnswers, MatchGoodAnswers, RecordPlayers
 * and ScoreRound in that order. Round scores read "name: points". Totals are six zero-padded
 * digits, a colon and the name, ordered by points with the lowest first.
 */
#include "core/rounds/Scoring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/rounds/CheckAnswers.h"
#include "core/shell/Tables.h"
#include "core/worldlink/Global.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

namespace {

// A player of a round and the words he sent.
using Play = std::pair<std::string, std::string>;

class Scoring : public testing::Test {
protected:
    void SetUp() override {
        card.workingDir = folder.path();
        BuildTables(card, world.ports);
        StartWorldLink(card, world.ports);
        card.ThisWord = "STARTLING";
        card.RoundNumber = 1;
    }

    // The players' words of a round, not judged yet, as collecting the answers leaves them.
    void answers(const std::vector<Play>& plays) {
        Texts players;
        // Resetting outcome means each call describes one round only, with nothing left from the
        // last.
        card.outcome = {};
        for (const auto& [name, words] : plays) {
            players.push_back(name);
            PlayerOutcome& player = card.outcome.players.emplace_back();
            player.name = name;
            std::istringstream split(words);
            // Splitting on whitespace drops empty words, so " " or "" gives a player with no
            // words.
            for (std::string word; split >> word;)
                player.words.push_back({word});
        }
        card.AvyList.assign(players);
    }

    // Scores a round of these players, every word they sent accepted, as the end of a round
    // does after spelling.
    void scoreRound(const std::vector<Play>& plays) {
        answers(plays);
        Texts accepted;
        for (const PlayerOutcome& player : card.outcome.players)
            for (const WordOutcome& word : player.words)
                accepted.push_back(word.word);
        // GoodWords is given sorted and without duplicates, so a word sent by two players is
        // listed once.
        std::sort(accepted.begin(), accepted.end());
        accepted.erase(std::unique(accepted.begin(), accepted.end()), accepted.end());
        card.GoodWords.assign(accepted);
        JudgeAnswers(card);
        MatchGoodAnswers(card);
        RecordPlayers(card);
        ScoreRound(card);
    }

    test::TempFolder folder;
    test::FakeWorld world;
    Card card;
};

struct PointsCase {
    const char* name;
    const char* nineLetterWord;
    const char* accepted;
    const char* roundScore;
};

void PrintTo(const PointsCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoringPoints : public Scoring, public testing::WithParamInterface<PointsCase> {};

// Each accepted word scores a point a letter, except the round's nine-letter word, which scores
// 20. startling+tart = 20+4 = 24. "integrals" has nine letters but is not the word, so it scores
// 9; with "triangles" it makes 9+20 = 29. start+tart+tint = 5+4+4 = 13.
TEST_P(ScoringPoints, ALetterAPointTwentyForTheNineLetterWord) {
    card.ThisWord = GetParam().nineLetterWord;
    scoreRound({{"Ann", GetParam().accepted}});
    EXPECT_THAT(card.RoundScore.items(), ElementsAre(GetParam().roundScore));
}

INSTANTIATE_TEST_SUITE_P(
    , ScoringPoints,
    testing::Values(PointsCase{"NineLetterWordAndTart", "STARTLING", "startling tart ", "Ann: 24"},
                    PointsCase{"AnotherNineLetterWord", "TRIANGLES", "integrals ", "Ann: 9"},
                    PointsCase{"BothNineLetterWords", "TRIANGLES", "integrals triangles ",
                               "Ann: 29"},
                    PointsCase{"WorkedExample", "STARTLING", "start tart tint ", "Ann: 13"},
                    PointsCase{"NothingAccepted", "STARTLING", " ", "Ann: 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scoring, MatchesEachPlayersAcceptedWordsInOrder) {
    // Puts the round's letters on the board one letter per caption.
    for (std::size_t i = 0; i < card.letter.size(); ++i)
        card.letter[i].caption = std::string(1, "STARTLING"[i]);
    card.GoodWords.assign({"rant", "start", "startling", "tart"});
    // "at" and "xyzzy" are not in GoodWords, so Ann keeps "start tart " for 5+4 = 9. Carl sent
    // nothing and gets " " and 0.
    answers({{"Ann", "at start tart xyzzy"}, {"Bob", "startling tart"}, {"Carl", ""}});
    JudgeAnswers(card);
    MatchGoodAnswers(card);
    EXPECT_THAT(card.GoodAnswers.items(), ElementsAre("start tart ", "startling tart ", " "));
    RecordPlayers(card);
    ScoreRound(card);
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: 9", "Bob: 24", "Carl: 0"));
}

// The accepted words follow GoodWords, whatever order the player's words come in.
TEST_F(Scoring, MatchFollowsTheOrderOfGoodWords) {
    card.GoodWords.assign({"tart", "start", "rant"});
    // Ann sent the words in reverse, but the match lists them in GoodWords' order.
    answers({{"Ann", "rant start tart"}});
    JudgeAnswers(card);
    MatchGoodAnswers(card);
    EXPECT_THAT(card.GoodAnswers.items(), ElementsAre("tart start rant "));
}

TEST_F(Scoring, TotalsOverTwoRounds) {
    // Round one: Ann slant+tart+art = 5+4+3 = 12, Bob tart+art = 4+3 = 7. Round two adds Carl's 5,
    // and the totals are listed from lowest up.
    scoreRound({{"Ann", "slant tart art "}, {"Bob", "tart art "}});
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: 12", "Bob: 7"));
    scoreRound({{"Carl", "start "}});
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000005:Carl", "000007:Bob", "000012:Ann"));
}

// A ban takes the name off the roster; the next scored round drops the total with it.
TEST_F(Scoring, BannedPlayerLosesHisTotal) {
    scoreRound({{"Ann", "slant tart art "}, {"Bob", "tart art "}});
    // Index 1 of the roster is Bob here. After Ann's next round his 7 is gone, and Ann has 12+4 =
    // 16.
    card.MasterAvyList.removeAt(1);
    scoreRound({{"Ann", "tart "}});
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000016:Ann"));
    // Coming back, Bob starts again from his new 5 only.
    scoreRound({{"Bob", "start "}});
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000005:Bob", "000016:Ann"));
}

TEST_F(Scoring, AnnAndAnnaGainOnlyTheirOwnPoints) {
    // Ann's 4+3 = 7 and Anna's 5+4 = 9 stay apart, so a name that begins another name takes none
    // of its points.
    scoreRound({{"Ann", "tart "}, {"Anna", "start "}});
    scoreRound({{"Ann", "art "}, {"Anna", "tart "}});
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000007:Ann", "000009:Anna"));
}

// Totals handed over in any order (a carried-on game, a correction) stand in the board's
// order: by points, equal points by name whatever the case, a name and its other spellings
// side by side.
TEST_F(Scoring, TotalsGivenInAnyOrderStandInTheBoardsOrder) {
    // The board orders by points, then by name regardless of case, so "Ann", "Ann", "ann" and then
    // "Bo", "bob". Dave's 1234567 is held to 999999 both on the board and in card.totals.
    // Duplicate names are kept as given.
    SetRunningTotals(card, {{"bob", 5},
                            {"Carl", 12},
                            {"ann", 5},
                            {"Dave", 1234567},
                            {"Ann", 5},
                            {"Eve", 0},
                            {"Bo", 5},
                            {"Ann", 5}});
    const Texts board = {"000000:Eve", "000005:Ann", "000005:Ann",  "000005:ann",
                         "000005:Bo",  "000005:bob", "000012:Carl", "999999:Dave"};
    EXPECT_THAT(card.TotalScore.items(), ElementsAreArray(board));
    Texts totals;
    for (const PlayerTotal& total : card.totals)
        totals.push_back(std::to_string(total.points) + ":" + total.name);
    EXPECT_THAT(totals, ElementsAre("0:Eve", "5:Ann", "5:Ann", "5:ann", "5:Bo", "5:bob", "12:Carl",
                                    "999999:Dave"));
}

struct TopCase {
    const char* name;
    Texts before;
    std::vector<Play> round;
    Texts after;
};

void PrintTo(const TopCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoringTotalsNearTheTop : public Scoring, public testing::WithParamInterface<TopCase> {};

TEST_P(ScoringTotalsNearTheTop, StopAtTheLargestSixDigitTotal) {
    card.TotalScore.assign(GetParam().before);
    // Each entry is read back as six digits of points and a name starting at index 7, as the board
    // writes it.
    for (const auto& entry : GetParam().before) {
        card.MasterAvyList.add(entry.substr(7));
        card.totals.push_back({entry.substr(7), std::stoll(entry.substr(0, 6))});
    }
    scoreRound(GetParam().round);
    EXPECT_THAT(card.TotalScore.items(), ElementsAreArray(GetParam().after));
}

// 999980+5 = 999985. 999990+29 stops at 999999. Ann at 999999 gains 24 and stays at 999999, still
// after Bob's 999998.
INSTANTIATE_TEST_SUITE_P(
    , ScoringTotalsNearTheTop,
    testing::Values(TopCase{"BelowTheTop", {"999980:Ann"}, {{"Ann", "start "}}, {"999985:Ann"}},
                    TopCase{
                        "ReachesTheTop", {"999990:Ann"}, {{"Ann", "startling "}}, {"999999:Ann"}},
                    TopCase{"PassesTheTopAndStaysLast",
                            {"999998:Bob", "999999:Ann"},
                            {{"Ann", "startling tart "}},
                            {"999998:Bob", "999999:Ann"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- announcements

enum class Board { Round, Total };

struct AnnounceCase {
    const char* name;
    Board board;
    Texts entries;
    // The expected lines are compared as the raw bytes the client received.
    Texts heard;  // Windows-1252 bytes
};

void PrintTo(const AnnounceCase& c, std::ostream* os) {
    *os << c.name;
}

class AnnounceScores : public Scoring, public testing::WithParamInterface<AnnounceCase> {};

// Lines go lowest score first, equal scores share one line, 1 takes "point" and any other score
// "points", and two spaces come before the names. An empty board says nothing, not even its
// heading. The round board is preceded by the nine-letter word and a round heading; the totals
// board by an "after" heading.
TEST_P(AnnounceScores, SpeaksLowestFirstEqualScoresOnOneLine) {
    const AnnounceCase& c = GetParam();
    card.RoundNumber = 3;
    // The boards' data, written here from their texts ("Ann: 12", "000012:Ann").
    if (c.board == Board::Round) {
        for (const std::string& entry : c.entries) {
            // Each round entry is split at its colon into a name, no words and its score.
            const std::size_t colon = entry.find(':');
            card.outcome.players.push_back(
                {entry.substr(0, colon), {}, std::stoi(entry.substr(colon + 1))});
        }
        ShowRoundScoreClick(card, world.ports);
    } else {
        for (const std::string& entry : c.entries)
            card.totals.push_back({entry.substr(7), std::stoll(entry.substr(0, 6))});
        ShowTotalScoreClick(card, world.ports);
    }
    EXPECT_THAT(world.client.sent, ElementsAreArray(c.heard));
    EXPECT_EQ(card.WAOutput.count(), 0);
}

const char* const kWordWas = "\xA5\xA5\xA5 The nine letter word was STARTLING \xA5\xA5\xA5";
const char* const kRound3 = "\xA5\xA5\xA5 Scores for Round 3 \xA5\xA5\xA5";
const char* const kAfter3 = "\xA5\xA5\xA5 Scores after Round 3 \xA5\xA5\xA5";

INSTANTIATE_TEST_SUITE_P(
    , AnnounceScores,
    testing::Values(AnnounceCase{"RoundSharedAndSingularLines",
                                 Board::Round,
                                 {"Ann: 12", "Bob: 12", "Carl: 1"},
                                 {kWordWas, kRound3, "1 point  Carl", "12 points  Ann Bob"}},
                    AnnounceCase{"RoundZeroPoints",
                                 Board::Round,
                                 {"Ann: 5", "Bob: 0"},
                                 {kWordWas, kRound3, "0 points  Bob", "5 points  Ann"}},
                    AnnounceCase{"RoundEmptySaysNothing", Board::Round, {}, {}},
                    AnnounceCase{"Totals",
                                 Board::Total,
                                 {"000005:Carl", "000007:Bob", "000012:Ann"},
                                 {kAfter3, "5 points  Carl", "7 points  Bob", "12 points  Ann"}},
                    AnnounceCase{
                        "TotalsSharedAndAtTheTop",
                        Board::Total,
                        {"000000:Eve", "000001:Dee", "000012:Ann", "000012:Bob", "999999:Zed"},
                        {kAfter3, "0 points  Eve", "1 point  Dee", "12 points  Ann Bob",
                         "999999 points  Zed"}},
                    AnnounceCase{"TotalsEmptySaysNothing", Board::Total, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
