// Correcting a kept round after a verdict changed: the round's scores and the season's totals
// change once in the results file, the card's running totals follow, the players may hear it;
// a second correction ends as one with the final lists; a round the file no longer holds is
// refused.
#include "core/game/RoundCorrection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/game/HouseVerdictsKept.h"
#include "core/game/RoundEnd.h"
#include "core/game/StartUp.h"
#include "core/rounds/RoundStart.h"
#include "core/rules/Languages.h"
#include "engines/NuspellEngine.h"
#include "engines/PracticeWorld.h"
#include "engines/results/SqliteResultsStore.h"
#include "support/ChooseInOrder.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"
#include "support/RuleCases.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Two rounds (STARTLING, then PACEMAKER), kept in a real results file, as a host plays them.
class Game {
public:
    explicit Game(const std::function<void(Card&, Ports&)>& beforeStart = {}) {
        world.ports.world = &practice;
        world.ports.spell = &test::AmericanDictionary();
        world.ports.results = &store;
        card.workingDir = work.path();
        card.settingsDir = work.path().string() + "/";
        if (beforeStart)
            beforeStart(card, world.ports);
        StartUp(card, world.ports);
        card.TimeLimitText = "1";
        play("startling", {{"Ann", "start tart tint tnrats"}, {"Bob", "rant startling"}});
        play("pacemaker", {{"Ann", "came"}, {"Bob", "cream"}});
    }

    void play(const std::string& word,
              const std::vector<std::pair<std::string, std::string>>& answers) {
        test::ChooseInOrder(card, world.ports, world.random, word);
        ShowWordClick(card, world.ports);
        for (int second = 1; card.RoundInProgress == 1 && second < 200; ++second) {
            world.clock.advance(1.0);
            if (second == 5)
                for (const auto& [name, text] : answers)
                    practice.esp(name, text);
            MyTimerTick(card, world.ports);
        }
    }

    // Asks for the correction of the round kept first, as the results window names it.
    void correctFirstRound(bool say) {
        const std::vector<RoundRecord> rounds = store.latestRounds(10);
        ASSERT_EQ(rounds.size(), 2u);
        card.correction = {rounds.back().id, rounds.back().startedUtc, rounds.back().number, say};
        CorrectRoundClick(card, world.ports);
    }

    long long seasonPoints(const std::string& name) {
        for (const LeaderRow& row : store.seasonLeaders(std::nullopt))
            if (row.name == name)
                return row.points;
        return -1;
    }
    long long cardTotal(const std::string& name) const {
        for (const PlayerTotal& total : card.totals)
            if (total.name == name)
                return total.points;
        return -1;
    }
    std::vector<int> firstRoundPoints() {
        std::vector<int> points;
        const std::optional<RoundRecord> first = store.findRound(store.latestRounds(10).back().id);
        for (const PlayerRound& player : first.value().players)
            points.push_back(player.points);
        return points;
    }
    std::vector<std::string> saidByHost() const {
        std::vector<std::string> said;
        for (const std::string& line : practice.lines())
            if (line.find("Correction") != std::string::npos)
                said.push_back(line);
        return said;
    }

    test::TempFolder work;
    test::FakeWorld world;
    PracticeWorld practice;
    std::ostringstream log;
    SqliteResultsStore store{work.path() / SqliteResultsStore::kFileName, 1714593600, log};
    Card card;
};

TEST(RoundCorrection, ChangesTheRoundAndTheSeasonOnceAndIsSaidInTheChat) {
    Game game;
    // Round 1: Ann 13 (tnrats misspelled), Bob 24; round 2: Ann 4 (came), Bob 5 (cream).
    ASSERT_THAT(game.firstRoundPoints(), ElementsAre(13, 24));
    ASSERT_EQ(game.seasonPoints("Ann"), 17);
    ASSERT_EQ(game.cardTotal("Ann"), 17);

    ASSERT_TRUE(ChangeHouseVerdict(game.card, game.world.ports, "tart", HouseChoice::Refuse));
    game.correctFirstRound(true);
    EXPECT_THAT(game.firstRoundPoints(), ElementsAre(9, 24));
    EXPECT_EQ(game.seasonPoints("Ann"), 13);
    EXPECT_EQ(game.seasonPoints("Bob"), 29);
    EXPECT_EQ(game.cardTotal("Ann"), 13);
    EXPECT_EQ(game.cardTotal("Bob"), 29);
    EXPECT_THAT(game.card.TotalScore.items(), Contains("000013:Ann"));
    EXPECT_THAT(game.saidByHost(),
                ElementsAre(HasSubstr("Correction, round 1: Ann 9 points (was 13)")));
    EXPECT_TRUE(game.world.dialogs.boxes.empty());

    // The same correction again changes nothing more, and says nothing.
    game.correctFirstRound(true);
    EXPECT_THAT(game.firstRoundPoints(), ElementsAre(9, 24));
    EXPECT_EQ(game.seasonPoints("Ann"), 13);
    EXPECT_EQ(game.cardTotal("Ann"), 13);
    EXPECT_EQ(game.saidByHost().size(), 1u);
}

// The round the card still shows, corrected after the host accepted a word: what was possible
// counts that word as found.
TEST(RoundCorrection, TheRoundShownCountsAWordAcceptedSinceAsFound) {
    Game game;
    game.play("dangerous", {{"Ann", "danger sauer"}});
    EXPECT_THAT(game.card.GoodWords.items(), Not(Contains("sauer")));
    ASSERT_TRUE(ChangeHouseVerdict(game.card, game.world.ports, "sauer", HouseChoice::Accept));
    const RoundRecord latest = game.store.latestRounds(1).at(0);
    game.card.correction = {latest.id, latest.startedUtc, latest.number, false};
    CorrectRoundClick(game.card, game.world.ports);
    EXPECT_THAT(game.card.GoodWords.items(), Contains("sauer"));
    EXPECT_THAT(game.card.GoodWords.items(), Contains("danger"));
}

TEST(RoundCorrection, TwiceEndsAsOnceWithTheFinalLists) {
    Game twice;
    ChangeHouseVerdict(twice.card, twice.world.ports, "tart", HouseChoice::Refuse);
    twice.correctFirstRound(false);
    ChangeHouseVerdict(twice.card, twice.world.ports, "tnrats", HouseChoice::Accept);
    ChangeHouseVerdict(twice.card, twice.world.ports, "tart", HouseChoice::Neither);
    twice.correctFirstRound(false);

    // One correction of round 1 with the final lists (tnrats accepted).
    Game once;
    ChangeHouseVerdict(once.card, once.world.ports, "tnrats", HouseChoice::Accept);
    once.correctFirstRound(false);

    EXPECT_THAT(twice.firstRoundPoints(), ElementsAre(19, 24));
    EXPECT_EQ(twice.firstRoundPoints(), once.firstRoundPoints());
    for (const char* name : {"Ann", "Bob"}) {
        EXPECT_EQ(twice.seasonPoints(name), once.seasonPoints(name)) << name;
        EXPECT_EQ(twice.cardTotal(name), once.cardTotal(name)) << name;
    }
    EXPECT_EQ(twice.seasonPoints("Ann"), 23);
    const auto leaders = [](Game& game) {
        std::vector<std::string> rows;
        for (const LeaderRow& row : game.store.seasonLeaders(std::nullopt))
            rows.push_back(row.name + " " + std::to_string(row.points) + " " +
                           std::to_string(row.wordsAccepted) + " " + row.bestWord);
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    EXPECT_EQ(leaders(twice), leaders(once));
    EXPECT_THAT(twice.saidByHost(), Not(Contains(HasSubstr("Correction"))));
}

TEST(RoundCorrection, ARoundTheFileNoLongerHoldsIsRefused) {
    Game game;
    ChangeHouseVerdict(game.card, game.world.ports, "tart", HouseChoice::Refuse);
    const RoundRecord first = game.store.latestRounds(10).back();
    // The file was started anew since the host chose it: another round has its number.
    game.card.correction = {first.id, "2023-01-01T10:00:00Z", first.number, true};
    CorrectRoundClick(game.card, game.world.ports);
    ASSERT_EQ(game.world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(game.world.dialogs.boxes[0].text,
              "Round 1 is no longer in the results file (a damaged file may have been moved "
              "aside); nothing was corrected.");
    EXPECT_THAT(game.firstRoundPoints(), ElementsAre(13, 24));
    EXPECT_EQ(game.seasonPoints("Ann"), 17);
    EXPECT_TRUE(game.saidByHost().empty());
}

// Judged again word by word: the grid's rules over the lists, the nine-letter word always
// standing, the checker's kept "misspelled" not asked again, and a word only the checker can
// judge refusing the whole when it cannot be asked.
TEST(RoundCorrection, JudgesEachWordAsTheRoundsEndWould) {
    RoundRecord kept;
    kept.word = "STARTLING";
    kept.grid = "STARTLING";
    kept.players.push_back({"Ann",
                            29,
                            "",
                            0,
                            {{"startling", "accepted", 20},
                             {"tart", "accepted", 4},
                             {"tnrats", "misspelled", 0},
                             {"rain", "middle letter", 0},
                             {"rant", "refused", 0}}});
    HouseVerdicts house;
    house.refused = {"startling", "tart", "rain"};
    std::vector<std::string> asked;
    const SpellSay checker = [&](std::string_view word) -> std::optional<bool> {
        asked.emplace_back(word);
        return word == "rant";
    };
    const std::optional<RoundRecord> again = RoundJudgedAgain(kept, house, checker);
    ASSERT_TRUE(again);
    std::vector<std::string> verdicts;
    for (const JudgedWord& word : again->players[0].words)
        verdicts.push_back(word.word + " " + word.verdict + " " + std::to_string(word.points));
    EXPECT_THAT(verdicts,
                ElementsAre("startling accepted 20", "tart refused 0", "tnrats misspelled 0",
                            "rain middle letter 0", "rant accepted 4"));
    EXPECT_EQ(again->players[0].points, 24);
    EXPECT_THAT(asked, ElementsAre("rant"));
    EXPECT_FALSE(RoundJudgedAgain(kept, house, SpellSay()));
}

// The shared house table judged again, as the round's end judges it: a word kept as accepted
// is asked of the real checker anew.
class CorrectionOrder : public testing::TestWithParam<test::HouseCase> {};

TEST_P(CorrectionOrder, JudgesAsTheRoundsEnd) {
    const test::HouseCase& c = GetParam();
    RoundRecord kept;
    kept.word = "STARTLING";
    kept.grid = "STARTLING";
    kept.players.push_back({"Ann", 0, "", 0, {{c.word, "accepted", 0}}});
    HouseVerdicts house;
    test::PutOnHouseList(house, c);
    const SpellSay checker = [](std::string_view word) -> std::optional<bool> {
        return test::AmericanDictionary().check(word);
    };
    const std::optional<RoundRecord> again = RoundJudgedAgain(kept, house, checker);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->players[0].words[0].verdict, VerdictText(c.verdict));
}

INSTANTIATE_TEST_SUITE_P(, CorrectionOrder, testing::ValuesIn(test::HouseCases()),
                         [](const auto& info) { return test::HouseCaseName(info.param); });

// A round played in another language is read with its tiles: "fähre" on GEFÄHRTEN.
TEST(RoundCorrection, ReadsTheGridWithTheLanguagesTiles) {
    RoundRecord kept;
    kept.word = "GEF\u00C4HRTEN";
    kept.grid = "GEF\u00C4HRTEN";
    kept.players.push_back({"Jan", 0, "", 0, {{"f\u00E4hre", "refused", 0}}});
    HouseVerdicts house;
    house.accepted = {"f\u00E4hre"};
    const std::optional<RoundRecord> again =
        RoundJudgedAgain(kept, house, SpellSay(), LanguageOf("de").tiles);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->players[0].words[0].verdict, "accepted");
    EXPECT_EQ(again->players[0].points, 5);
}

}  // namespace
