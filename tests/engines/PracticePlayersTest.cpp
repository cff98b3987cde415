// The practice players read rounds from what the card's host says and answer by ESP.
#include "engines/PracticePlayers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "core/game/RoundEnd.h"
#include "core/game/StartUp.h"
#include "core/rounds/Countdown.h"
#include "core/rounds/OutputQueue.h"
#include "core/rounds/RoundStart.h"
#include "core/rounds/WordChoice.h"
#include "core/shell/Announcement.h"
#include "core/text/LetterCase.h"
#include "core/worldlink/Global.h"
#include "engines/NuspellEngine.h"
#include "engines/PracticeWorld.h"
#include "support/ChooseInOrder.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;

namespace {

const std::vector<std::string>& systemWords() {
    // The static loads the system list once for the whole test binary; value() throws if the list
    // is missing, which fails every test that uses it.
    static const auto words = PracticePlayers::LoadWordList(PracticePlayers::kWordListPath);
    return words.value();
}

std::vector<std::string> wordsOf(const std::string& text) {
    // Splitting on whitespace gives each answer of a message that holds several words.
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// What the game's rules say of a word on a grid, worked out here independently.
enum class Kind { Valid, BreaksRule, Misspelt, Unexplained };

// passes applies the game rules on its own: 3 to 9 letters, the word must contain tiles[4] (the
// middle of the three rows of three), and no letter may be used more often than the grid has it.
// For "startling", tiles[4] is 't', so "rail" breaks the rule while "start", using both t's,
// passes. A passing word unknown to the list counts as Misspelt only if swapping one adjacent pair
// gives a known word, e.g. "satrt" to "start".
Kind kindOf(const std::string& word, const std::string& tiles, const std::set<std::string>& known) {
    auto passes = [&](const std::string& w) {
        if (w.size() < 3 || w.size() > 9 || w.find(tiles[4]) == std::string::npos)
            return false;
        for (const char c : w) {
            if (std::count(w.begin(), w.end(), c) > std::count(tiles.begin(), tiles.end(), c)) {
                return false;
            }
        }
        return true;
    };
    if (!passes(word))
        return Kind::BreaksRule;
    if (known.count(word))
        return Kind::Valid;
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        std::string swapped = word;
        std::swap(swapped[i], swapped[i + 1]);
        if (known.count(swapped))
            return Kind::Misspelt;
    }
    return Kind::Unexplained;
}

// One message sent by a player; at is the clock time of the tick that produced it.
struct Sent {
    double at;
    std::string name;
    std::string text;
};

// A card that starts rounds in the practice world, with players following the transcript.
class PlayersFixture : public testing::Test {
protected:
    void say(std::string text) { SayInWorld(card, world.ports, text); }

    void SetUp() override {
        // The practice world must be in the ports before StartUp, so that start-up registers with
        // it.
        world.ports.world = &practice;
        card.workingDir = work.path();
        card.settingsDir = work.path().string() + "/";
        StartUp(card, world.ports);
        card.TimeLimitText = "3";
        // Every line the practice world hears goes to the players with the current host name and
        // time, but only once players have been made.
        practice.onLine = [this](const std::string& line) {
            if (players)
                players->onLine(line, practice.hostName(), world.clock.mono);
        };
    }

    // emplace replaces any earlier players, so calling it again inside a test starts a fresh set.
    void makePlayers(int count, std::uint32_t seed) { players.emplace(count, systemWords(), seed); }

    // Chooses a word with its letters left in their order on the grid.
    void choose(const std::string& word) {
        test::ChooseInOrder(card, world.ports, world.random, word);
        // A word that did not come out at nine letters would make every later grid check
        // meaningless, so the test stops here.
        ASSERT_EQ(card.ThisWord.size(), 9u) << word;
    }

    // Moves the clock in quarter seconds up to the given time, collecting what is sent.
    void tickUntil(double until) {
        // From time 10 with until 11, the steps land at 10.25, 10.5, 10.75 and 11.0, and the clock
        // never passes until; players must exist before this is called.
        while (world.clock.mono + 0.25 <= until) {
            world.clock.advance(0.25);
            for (auto& [name, text] : players->tick(world.clock.mono)) {
                sent.push_back({world.clock.mono, name, text});
            }
        }
    }

    test::TempFolder work;
    test::FakeWorld world;
    PracticeWorld practice;
    Card card;
    std::optional<PracticePlayers> players;
    std::vector<Sent> sent;
};

// minutes is the string put into TimeLimitText, and seed makes the players' choices repeatable.
struct RoundCase {
    std::string name;
    std::string word;
    std::string minutes;
    std::uint32_t seed;
};

class PlayersRound : public PlayersFixture, public testing::WithParamInterface<RoundCase> {};

// ShowWordClick starts the round for the players at the current time, ending minutes × 60 seconds
// later. Ticking 30 seconds past the end checks that every message falls strictly between start
// and end.
TEST_P(PlayersRound, AnswersAreRealWordsOrDeliberateMistakesSentDuringTheCountdown) {
    const RoundCase& c = GetParam();
    makePlayers(PracticePlayers::kMaxPlayers, c.seed);
    card.TimeLimitText = c.minutes;
    choose(c.word);
    ShowWordClick(card, world.ports);
    ASSERT_TRUE(players->inRound());
    const double start = world.clock.mono;
    EXPECT_EQ(players->roundStart(), start);
    EXPECT_EQ(players->roundEnd(), start + 60 * std::stoi(c.minutes));
    tickUntil(start + 60 * std::stoi(c.minutes) + 30);

    const std::set<std::string> known(systemWords().begin(), systemWords().end());
    std::string tiles = c.word;
    std::map<Kind, int> kinds;
    std::map<std::string, std::vector<std::string>> textsBy;
    for (const Sent& s : sent) {
        EXPECT_GT(s.at, start) << s.text;
        EXPECT_LT(s.at, players->roundEnd()) << s.text;
        textsBy[s.name].push_back(s.text);
        for (const auto& word : wordsOf(s.text)) {
            const Kind kind = kindOf(word, tiles, known);
            EXPECT_NE(kind, Kind::Unexplained) << word;
            ++kinds[kind];
        }
    }
    // Valid answers must outnumber the deliberate mistakes more than twice over: 4 rule-breakers
    // and 3 misspellings need at least 15 valid words. Each kind of mistake must appear at least
    // once.
    EXPECT_GT(kinds[Kind::Valid], 2 * (kinds[Kind::BreaksRule] + kinds[Kind::Misspelt]));
    EXPECT_GE(kinds[Kind::BreaksRule], 1);
    EXPECT_GE(kinds[Kind::Misspelt], 1);

    // Every player must have sent something; a OneMessage player sends exactly one message, and
    // every other player sends one word per message.
    ASSERT_EQ(textsBy.size(), players->players().size());
    for (const auto& player : players->players()) {
        const auto& texts = textsBy[player.name];
        if (player.style == PracticePlayers::Style::OneMessage) {
            EXPECT_EQ(texts.size(), 1u) << player.name;
        } else {
            EXPECT_GE(texts.size(), 1u) << player.name;
            for (const auto& text : texts)
                EXPECT_EQ(wordsOf(text).size(), 1u) << text;
        }
    }
    EXPECT_FALSE(players->inRound());
}

INSTANTIATE_TEST_SUITE_P(Grids, PlayersRound,
                         testing::Values(RoundCase{"StartlingThreeMinutes", "startling", "3", 1},
                                         RoundCase{"PacemakerOneMinute", "pacemaker", "1", 2},
                                         RoundCase{"StartlingNineMinutes", "startling", "9", 3}),
                         [](const auto& info) { return info.param.name; });

// The host lines go straight to the players, with no card involved. Times are made relative to
// start, but only the order, text and sender of each message are compared between the two runs.
TEST_F(PlayersFixture, TheSameSeedPlaysTheSameRound) {
    std::vector<std::vector<Sent>> runs;
    for (int run = 0; run < 2; ++run) {
        // Each run makes a fresh set with seed 42 again.
        makePlayers(3, 42);
        players->onHostLine(MakeBanner(), world.clock.mono);
        for (const auto& row :
             {LetterRow("S", "T", "A"), LetterRow("R", "T", "L"), LetterRow("I", "N", "G")}) {
            players->onHostLine(row, world.clock.mono);
        }
        const double start = world.clock.mono;
        tickUntil(start + 70);
        for (auto& s : sent)
            s.at -= start;
        runs.push_back(std::move(sent));
        sent.clear();
    }
    ASSERT_FALSE(runs[0].empty());
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (std::size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_EQ(runs[0][i].text, runs[1][i].text);
        EXPECT_EQ(runs[0][i].name, runs[1][i].name);
    }
}

// The host's lists as the card judges with them: a refused word is never sent, not even as
// a deliberate mistake, and an accepted word the players' list lacks is played.
TEST_F(PlayersFixture, TheyFollowTheHousesLists) {
    HouseVerdicts house;
    house.refused = {"tart", "stilt"};
    house.accepted = {"tnrats"};
    std::set<std::string> played;
    // The refusals must hold in all three seeded runs, while "tnrats" and "start" need turn up in
    // only one of them.
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        players.emplace(PracticePlayers::kMaxPlayers,
                        std::vector<std::string>{"start", "stilt", "tart", "trail"}, seed);
        players->followHouse(&house);
        players->onHostLine(MakeBanner(), world.clock.mono);
        for (const auto& row :
             {LetterRow("S", "T", "A"), LetterRow("R", "T", "L"), LetterRow("I", "N", "G")})
            players->onHostLine(row, world.clock.mono);
        tickUntil(world.clock.mono + 70);
        for (const Sent& s : sent)
            for (const auto& word : wordsOf(s.text))
                played.insert(word);
        sent.clear();
    }
    EXPECT_FALSE(played.contains("tart"));
    EXPECT_FALSE(played.contains("stilt"));
    EXPECT_TRUE(played.contains("tnrats"));
    EXPECT_TRUE(played.contains("start"));
}

TEST_F(PlayersFixture, TimeIsUpStopsThemAndTheRulesOrTheLettersAgainDoNot) {
    makePlayers(4, 7);
    choose("startling");
    ShowWordClick(card, world.ports);
    const double start = players->roundStart();
    tickUntil(start + 60);
    const std::size_t early = sent.size();
    EXPECT_GT(early, 0u);

    ShowrulesClick(card, world.ports);  // speaks the banner again
    ShowWordClick(card, world.ports);   // the time left and the letters again
    // Neither the time notice nor the letters said again may restart the round, so roundStart
    // stays unchanged and the players keep answering.
    say(Framed(" Two minutes left "));
    SayLetterRows(card, world.ports);
    EXPECT_EQ(players->roundStart(), start);
    tickUntil(start + 120);
    EXPECT_GT(sent.size(), early);

    const std::size_t beforeEnd = sent.size();
    say(Framed(" Round One "));
    // "Time is up" ends the round; ticking on to four minutes after the start adds nothing more.
    say(Framed(" Time is up "));
    EXPECT_FALSE(players->inRound());
    tickUntil(start + 240);
    EXPECT_EQ(sent.size(), beforeEnd);
}

TEST_F(PlayersFixture, ANewRoundReplacesTheOldOneAndAnUnsaidLimitGetsOneMinute) {
    makePlayers(3, 11);
    choose("startling");
    ShowWordClick(card, world.ports);
    tickUntil(players->roundStart() + 20);

    // The next round's letters, announced without the time allowed.
    sent.clear();
    // All six lines arrive at the same moment, and with no limit said the round runs from now to
    // now + 60.
    const double now = world.clock.mono;
    for (const std::string& text :
         {MakeBanner(), Framed(" Hosted by Host "), Framed(" Round Two "), LetterRow("P", "A", "C"),
          LetterRow("E", "M", "A"), LetterRow("K", "E", "R")}) {
        players->onHostLine(text, now);
    }
    EXPECT_EQ(players->roundStart(), now);
    EXPECT_EQ(players->roundEnd(), now + 60);
    tickUntil(now + 200);
    ASSERT_FALSE(sent.empty());
    const std::set<std::string> known(systemWords().begin(), systemWords().end());
    for (const Sent& s : sent) {
        // Answers for the new round still stop at its one-minute end.
        EXPECT_LT(s.at, now + 60);
        for (const auto& word : wordsOf(s.text)) {
            EXPECT_NE(kindOf(word, "pacemaker", known), Kind::Unexplained) << word;
            // Nothing of the startling round is left over: even the mistakes use these tiles.
            EXPECT_EQ(word.find_first_not_of("pacemkr"), std::string::npos) << word;
        }
    }
}

TEST_F(PlayersFixture, OnlyTheHostCanStartARound) {
    makePlayers(3, 5);
    // setHostName accepts the name, so from now on only lines from that name count as the host's.
    ASSERT_TRUE(practice.setHostName("Quizmaster"));
    // Someone else saying the banner and letters is only chat.
    practice.speak("Mallory", MakeBanner());
    for (const auto& row :
         {LetterRow("S", "T", "A"), LetterRow("R", "T", "L"), LetterRow("I", "N", "G")}) {
        practice.speak("Mallory", row);
    }
    EXPECT_FALSE(players->inRound());
    // The host's rules are no round either.
    ShowrulesClick(card, world.ports);
    EXPECT_FALSE(players->inRound());
    choose("startling");
    ShowWordClick(card, world.ports);
    // The card takes up the practice world's host name, and its own letters do start a round.
    EXPECT_EQ(card.Host, "Quizmaster");
    EXPECT_TRUE(players->inRound());
}

TEST_F(PlayersFixture, NoPlayersSendNothingAndTheCountIsCapped) {
    // Each requested count maps to the number of distinct names: zero or less gives none, and 50
    // is cut to 8. Every name must pass PracticeWorld::nameProblem, which returns "" for an
    // acceptable name.
    for (const auto& [count, expected] : std::vector<std::pair<int, std::size_t>>{
             {0, 0}, {-2, 0}, {1, 1}, {3, 3}, {8, 8}, {50, 8}}) {
        makePlayers(count, 3);
        std::set<std::string> names;
        for (const auto& p : players->players()) {
            EXPECT_EQ(PracticeWorld::nameProblem(p.name), "") << p.name;
            names.insert(p.name);
        }
        EXPECT_EQ(names.size(), expected) << count;
    }
    // Zero players send nothing through 200 seconds of a real round.
    makePlayers(0, 3);
    choose("startling");
    ShowWordClick(card, world.ports);
    tickUntil(world.clock.mono + 200);
    EXPECT_TRUE(sent.empty());
}

TEST(PracticePlayersWordList, KeepsPlainLowerCaseWordsOfThreeToNineLetters) {
    test::TempFolder folder;
    // The list keeps only lower-case ASCII letter words of 3 to 9 letters. Here it drops the
    // capitalised name, the apostrophe, the word with bytes beyond ASCII, "at" and the ten-letter
    // string, strips the CR from "tarts", and removes the second "cat". The result comes back
    // sorted.
    folder.write("words",
                 "cat\nParis\ndon't\ncaf\xC3\xA9\nat\nabcdefghij\ntarts\r\ncat\nstartling\n");
    EXPECT_EQ(PracticePlayers::LoadWordList(folder / "words"),
              (std::vector<std::string>{"cat", "startling", "tarts"}));

    folder.write("names", "Paris\nLondon\n");
    // A missing file, a folder, or a file with no usable word all give nullopt.
    for (const auto& path : {folder / "missing", folder.path(), folder / "names"}) {
        EXPECT_EQ(PracticePlayers::LoadWordList(path), std::nullopt) << path;
    }
}

TEST(PracticePlayersWordList, TheSystemListIsInstalled) {
    const auto words = PracticePlayers::LoadWordList(PracticePlayers::kWordListPath);
    ASSERT_TRUE(words.has_value());
    // binary_search relies on LoadWordList returning its words sorted.
    EXPECT_TRUE(std::binary_search(words->begin(), words->end(), "start"));
    EXPECT_FALSE(std::binary_search(words->begin(), words->end(), "Paris"));
}

// A whole round through the core: the players' answers are captured, checked, spell-checked
// and scored like anybody's.
TEST_F(PlayersFixture, AWholeRoundScoresAndReportsThePracticePlayers) {
    world.ports.spell = &test::AmericanDictionary();
    makePlayers(3, 2024);
    choose("startling");
    ShowWordClick(card, world.ports);
    // Each pass ticks the players one second, relays every message to the practice world through
    // esp and runs MyTimerTick; the loop stops when RoundInProgress leaves 1, with 400 seconds as
    // the limit.
    for (int second = 1; card.RoundInProgress == 1 && second < 400; ++second) {
        tickUntil(world.clock.mono + 1.0);
        for (auto& s : sent)
            practice.esp(s.name, s.text);
        sent.clear();
        MyTimerTick(card, world.ports);
    }
    // -1 means the round has been scored and ended.
    ASSERT_EQ(card.RoundInProgress, -1);

    std::vector<std::string> said;
    for (const auto& line : practice.lines())
        said.push_back(line);
    for (const auto& player : players->players()) {
        EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const std::string& line) {
            // A results line gives the points, two spaces, then the player's name.
            return line.find(" points  " + player.name) != std::string::npos;
        })) << player.name;
        EXPECT_THAT(card.MasterAvyList.items(), testing::Contains(player.name));
    }
    EXPECT_GT(card.GoodWords.count(), 0);
    EXPECT_GT(card.RejectWords.count(), 0);
    EXPECT_GT(card.MisSpells.count(), 0);

    const std::size_t before = practice.lines().size();
    // Only the lines said after ShowrejClick form the report, and each rejected or misspelt word
    // must appear in it in capitals after a space.
    ShowrejClick(card, world.ports);
    std::string report;
    for (std::size_t i = before; i < practice.lines().size(); ++i)
        report += practice.lines()[i];
    for (const WorkingList* list : {&card.RejectWords, &card.MisSpells}) {
        for (const auto& word : list->items()) {
            EXPECT_NE(report.find(" " + ToCapitals(word)), std::string::npos) << word;
        }
    }
}

}  // namespace

namespace {

// In German the players read Ä off the grid as a tile of its own and answer with it.
TEST_F(PlayersFixture, InGermanThePlayersPlayTheUmlautsAsTiles) {
    const Language& german = LanguageOf("de");
    // The words and the tile set both come from LanguageOf("de"), so what the players answer with
    // and the check against the grid use the same tiles.
    const auto words = PracticePlayers::LoadWordList(german.wordLists.front(), german.tiles, true,
                                                     german.latin1Lists);
    // The German word list must be installed, otherwise the test stops with this message.
    ASSERT_TRUE(words) << "wngerman is not installed";
    const std::set<std::string> known(words->begin(), words->end());
    EXPECT_TRUE(known.contains("\u00E4rzte"));  // "Ärzte" in the list, in small letters
    players.emplace(PracticePlayers::kMaxPlayers, *words, 7, german.tiles);
    players->onHostLine(MakeBanner(), world.clock.mono);
    for (const auto& row :
         {LetterRow("\u00C4", "R", "Z"), LetterRow("T", "E", "N"), LetterRow("S", "T", "A")}) {
        players->onHostLine(row, world.clock.mono);
    }
    ASSERT_TRUE(players->inRound());
    tickUntil(world.clock.mono + 70);
    // The grid's nine tiles, read in the same row order as the letter rows said above, so fits can
    // tell which answers the grid can make.
    const TileSupply grid = TileSupply::FromTiles("\u00C4RZTENSTA", german.tiles);
    bool umlaut = false;
    int valid = 0;
    for (const Sent& s : sent) {
        for (const auto& word : wordsOf(s.text)) {
            // Every answer must be spelt in German tiles, except words of fewer than three tiles,
            // which may be deliberate rule-breaking mistakes.
            EXPECT_TRUE(IsTileWord(word, german.tiles) || TileCount(word) < 3) << word;
            if (known.contains(word) && grid.fits(word)) {
                ++valid;
                umlaut = umlaut || word.find("\u00E4") != std::string::npos;
            }
        }
    }
    // More than five answers must be known words that fit the grid, and at least one of them must
    // use the ä tile.
    EXPECT_GT(valid, 5);
    EXPECT_TRUE(umlaut);
}

}  // namespace
