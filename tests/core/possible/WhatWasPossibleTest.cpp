// What was possible on the card: the richness of a chosen word, Random Word's rich and lean
// choice, the report after a round, and the card without word lists.
#include "core/game/ChoosingWords.h"
#include "core/game/HouseVerdictsKept.h"
#include "core/game/RoundEnd.h"
#include "core/possible/WhatWasPossible.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/possible/PossibleWords.h"
#include "core/possible/Richness.h"
#include "core/rounds/CheckAnswers.h"
#include "core/rounds/WordChoice.h"
#include "core/rules/Languages.h"
#include "core/shell/ExtrasSettings.h"
#include "core/shell/StdRandom.h"
#include "core/shell/Tables.h"
#include "core/spelling/LanguageSpeller.h"
#include "core/text/Utf8.h"
#include "core/wordlists/HouseLists.h"
#include "core/worldlink/Global.h"
#include "engines/NuspellEngine.h"
#include "support/ChooseInOrder.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Seven words of STARTLING (middle T) are possible with this list: trast is no word, latin
// only a name, and tatt, rain and stairs break the tile rules.
const char* const kList =
    "rant\nstart\ntart\ntint\nstint\nstarling\ntrast\nlatin\ntatt\nrain\nstairs\n";

// STARTLING shown with its letters in order, and answered by Ann and Bob.
void PlayStartling(Card& card, Ports& ports) {
    card.ThisWord = "STARTLING";
    for (std::size_t i = 0; i < card.letter.size(); ++i)
        card.letter[i].caption = card.ThisWord.substr(i, 1);
    card.RoundNumber = 1;
    card.RoundInProgress = 1;
    card.ESPList.add("Ann: start, tart tint");
    card.ESPList.add("Bob: rant at startling xyzzy");
    CheckAnswers(card, ports);
    card.RoundInProgress = -1;  // as the countdown leaves it
}

class AfterTheRound : public testing::Test {
protected:
    void SetUp() override {
        folder.write("list.txt", kList);
        card.workingDir = folder.path();
        card.settingsDir = folder.path().string() + "/";
        BuildTables(card, world.ports);
        StartWorldLink(card, ports);
        ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    }

    void playStartling() { PlayStartling(card, ports); }

    test::TempFolder folder;
    test::FakeWorld world;
    Card card;
    PossibleWords possible{{{folder / "list.txt"}, folder / "learnedwords.txt"}};
    Ports ports{world.dialogs, world.clock,   world.random,
                world.pump,    &world.client, &test::AmericanDictionary(),
                &possible};
};

const std::vector<std::string> kScores = {
    "\xA5\xA5\xA5 The nine letter word was STARTLING \xA5\xA5\xA5",
    "\xA5\xA5\xA5 Scores for Round 1 \xA5\xA5\xA5", "13 points  Ann", "24 points  Bob"};

TEST_F(AfterTheRound, WhatWasPossibleWithTwoPlayers) {
    playStartling();
    world.client.sent.clear();
    WhatWasPossibleClick(card, ports);
    // 4 + 5 + 8 + 20 + 5 + 4 + 4 = 50 points; Ann has 13 of them, Bob 24.
    EXPECT_THAT(world.client.sent,
                ElementsAre("\xA5\xA5\xA5 7 words were possible, worth 50 points \xA5\xA5\xA5",
                            "Longest after the nine letter word: STARLING",
                            "Nobody found these ...", " STARLING STINT",
                            "Ann found 26% of the points", "Bob found 48% of the points"));
}

TEST_F(AfterTheRound, SaysTheFirstTwoLinesAfterTheScoresWhenAsked) {
    SaypossibleClick(card);
    playStartling();
    std::vector<std::string> expected = kScores;
    expected.push_back("\xA5\xA5\xA5 7 words were possible, worth 50 points \xA5\xA5\xA5");
    expected.push_back("Longest after the nine letter word: STARLING");
    EXPECT_EQ(world.client.sent, expected);
    EXPECT_EQ(folder.read("lexitile-extras.ini"), "randomword=any\r\nsaypossible=yes\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "corvanelexitile.ini"));
}

TEST_F(AfterTheRound, SaysNothingByItselfUnlessAskedAndNothingWhileARoundRuns) {
    playStartling();
    EXPECT_EQ(world.client.sent, kScores);
    world.client.sent.clear();
    card.RoundInProgress = 1;
    WhatWasPossibleClick(card, ports);
    EXPECT_EQ(card.statusNote, "What was possible is told when the round is over");
    card.RoundInProgress = 0;  // another word chosen: the grid is no longer the round's
    WhatWasPossibleClick(card, ports);
    EXPECT_EQ(card.statusNote, "What was possible is told after a round");
    EXPECT_EQ(card.statusNotes, 2);  // refused, but never in silence
    EXPECT_THAT(world.client.sent, IsEmpty());
}

TEST_F(AfterTheRound, TheRoundsAcceptedWordsAreLearned) {
    folder.write("list.txt", "rant\n");
    PossibleWords fewer({{folder / "list.txt"}, folder / "learnedwords.txt"});
    ASSERT_EQ(fewer.waitReady(), PossibleWords::State::Ready);
    ports.possible = &fewer;
    playStartling();
    // The nine-letter word was never checked, and rant was on the list.
    EXPECT_EQ(folder.read("learnedwords.txt"), "start\r\ntart\r\ntint\r\n");
}

// The longest words are counted in tiles, and the nine-letter word is known in its tiles,
// whatever bytes its capitals take.
struct LongestCase {
    const char* name;
    const char* language;
    const char* nine;  // in capitals, its letters on the grid in order
    const char* list;
    const char* longest;
};

class LongestInALanguage : public testing::TestWithParam<LongestCase> {};

TEST_P(LongestInALanguage, IsCountedInTilesAndNeverTheNineLetterWord) {
    const LongestCase& c = GetParam();
    const Language& language = LanguageOf(c.language);
    test::TempFolder folder;
    folder.write("list.txt", c.list);
    test::FakeWorld world;
    world.client.carriesUtf8 = true;
    Card card;
    card.workingDir = folder.path();
    card.settingsDir = folder.path().string() + "/";
    BuildTables(card, world.ports);
    card.language = &language;
    StartWorldLink(card, world.ports);
    NuspellEngine dictionary{{.folders = {}, .preferred = std::string(language.dictionary)}};
    LanguageSpeller speller(dictionary);
    speller.setLanguage(language);
    PossibleWords possible{
        {{folder / "list.txt"}, folder / "learned.txt", &language.tiles, false, true}};
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    Ports ports{world.dialogs, world.clock, world.random, world.pump,
                &world.client, &speller,    &possible};
    card.ThisWord = c.nine;
    const auto letters = SplitCharacters(card.ThisWord);
    for (std::size_t i = 0; i < card.letter.size(); ++i)
        card.letter[i].caption = letters[i];
    card.RoundInProgress = -1;
    WhatWasPossibleClick(card, ports);
    ASSERT_GE(world.client.sent.size(), 2u);
    EXPECT_EQ(world.client.sent[1],
              std::string("Longest after the nine letter word: ") + c.longest);
}

INSTANTIATE_TEST_SUITE_P(
    , LongestInALanguage,
    testing::Values(LongestCase{"GermanUmlaut", "de", "ABENDR\u00D6TE",
                                "abendr\u00F6te\nabend\nerden\nende\n\u00F6de\n", "ABEND ERDEN"},
                    // ÖDE takes as many bytes as ENDE, but one tile fewer.
                    LongestCase{"GermanTilesNotBytes", "de", "ABENDR\u00D6TE",
                                "abendr\u00F6te\nende\n\u00F6de\n", "ENDE"},
                    LongestCase{
                        "PolishLetters", "pl", "\u015ALIZGN\u0118\u0141A",
                        "\u015Blizgn\u0119\u0142a\n\u015Blizga\u0142\nzgni\u0142a\n\u015Blizga\n",
                        "\u015ALIZGA\u0141"}),
    [](const auto& info) { return std::string(info.param.name); });

// A German round accepts a compound the dictionary makes up with a capital ("Arteisen"), but
// only words it knows as written are learned for later rounds.
TEST(LearnedWords, OnlyWhatTheDictionaryKnowsAsWritten) {
    const Language& german = LanguageOf("de");
    test::TempFolder folder;
    folder.write("list.txt", "abend\n");
    test::FakeWorld world;
    Card card;
    card.language = &german;
    NuspellEngine dictionary{{.folders = {}, .preferred = "de_DE"}};
    LanguageSpeller speller(dictionary);
    speller.setLanguage(german);
    PossibleWords possible{
        {{folder / "list.txt"}, folder / "learned.txt", &german.tiles, false, true}};
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    Ports ports{world.dialogs, world.clock, world.random, world.pump,
                &world.client, &speller,    &possible};
    ASSERT_TRUE(speller.check("arteisen"));
    ASSERT_TRUE(speller.check("einrast"));
    card.ThisWord = "EINRASTET";
    card.GoodWords.assign({"arteisen", "einrast", "einrastet", "rasten"});
    AfterScores(card, ports);
    EXPECT_EQ(folder.read("learned.txt"), "rasten\r\n");
}

TEST_F(AfterTheRound, RichnessOfAChosenWord) {
    card.WordList.assign({"startling"});
    card.WordList.setSelectedIndex(0);
    // The letters stay in their order: T in the middle.
    test::LettersInOrder(world.random);
    WordListClick(card, ports);
    EXPECT_EQ(card.richnessText, "7 words, 50 points possible");
    EXPECT_THAT(card.richnessShorter, ElementsAre("7 words, 50 points", "7 words"));
    // With G in the middle only STARLING and the nine-letter word hold it.
    card.letter[4].caption = "G";
    card.letter[8].caption = "T";
    ShowRichness(card, ports);
    EXPECT_EQ(card.richnessText, "2 words, 28 points possible");
}

// The host's verdict changes what the grid holds: the status bar follows at once, and the
// report after the round says the same.
TEST_F(AfterTheRound, TheRichnessFollowsTheHousesVerdicts) {
    card.WordList.assign({"startling"});
    card.WordList.setSelectedIndex(0);
    test::LettersInOrder(world.random);
    WordListClick(card, ports);
    ASSERT_EQ(card.richnessText, "7 words, 50 points possible");
    ASSERT_TRUE(ChangeHouseVerdict(card, ports, "trast", HouseChoice::Accept));
    EXPECT_EQ(card.richnessText, "8 words, 55 points possible");
    ASSERT_TRUE(ChangeHouseVerdict(card, ports, "tart", HouseChoice::Refuse));
    EXPECT_EQ(card.richnessText, "7 words, 51 points possible");
}

TEST(Richness, NoWordListsSaySoAndTheGamePlaysAsBefore) {
    test::TempFolder folder;
    test::FakeWorld world;
    PossibleWords none({{folder / "no-such-list"}, folder / "learnedwords.txt"});
    ASSERT_EQ(none.waitReady(), PossibleWords::State::NoLists);
    Card card;
    card.workingDir = folder.path();
    card.settingsDir = folder.path().string() + "/";
    BuildTables(card, world.ports);
    Ports ports{world.dialogs, world.clock,   world.random,
                world.pump,    &world.client, &test::AmericanDictionary(),
                &none};
    StartWorldLink(card, ports);
    card.saypossible = true;
    card.randomWordKind = RandomWordKind::Rich;
    card.WordList.assign({"startling"});
    RandomWordClick(card, ports);
    EXPECT_EQ(card.ThisWord, "STARTLING");
    EXPECT_EQ(card.richnessText, "No word lists to count from");

    PlayStartling(card, ports);
    EXPECT_EQ(world.client.sent, kScores);
    WhatWasPossibleClick(card, ports);
    EXPECT_EQ(world.client.sent, kScores);
    EXPECT_EQ(card.richnessText, "No word lists to count from");
}

// The program's own English: SCOWL's words as candidates, judged by the same chain as a round
// (LanguageSpeller), and the default never-say list. A grid that spells STD, ATTN and TITS:
// the first two are abbreviations and never possible; TITS is a word (birds) that the card
// counts but never names; what it says agrees with what a round accepts.
TEST(GameWords, WhatWasPossibleNamesNoAbbreviationAndNoCrudeWord) {
    test::TempFolder folder;
    test::FakeWorld world;
    Card card;
    card.workingDir = folder.path();
    card.settingsDir = folder.path().string() + "/";
    LanguageSpeller speller(test::AmericanDictionary());
    speller.setLanguage(UsEnglish());
    const std::vector<std::string_view>& lists = UsEnglish().wordLists;
    PossibleWords possible({{lists.begin(), lists.end()}, folder / "learnedwords.txt"});
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    Ports ports{world.dialogs, world.clock, world.random, world.pump,
                &world.client, &speller,    &possible};
    BuildTables(card, world.ports);
    StartWorldLink(card, ports);
    std::string problems;
    ReadHouseLists(card, problems);
    ASSERT_TRUE(card.house.neverSay.contains("tits"));
    EXPECT_TRUE(std::filesystem::exists(folder / "neversay.txt"));

    card.ThisWord = "DISTANTLY";
    const std::string grid = "DISATNTLY";  // T in the middle
    for (std::size_t i = 0; i < card.letter.size(); ++i)
        card.letter[i].caption = grid.substr(i, 1);
    card.RoundNumber = 1;
    card.RoundInProgress = 1;
    card.ESPList.add("Ann: std attn tits stand");
    CheckAnswers(card, ports);
    card.RoundInProgress = -1;
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: 9"));

    const auto solution = possible.solve(GridTiles(card), card.ThisWord, &speller);
    ASSERT_TRUE(solution);
    EXPECT_THAT(solution->words, testing::Contains("tits"));
    EXPECT_THAT(solution->words, testing::Not(testing::Contains("std")));
    EXPECT_THAT(solution->words, testing::Not(testing::Contains("attn")));
    // Every possible word is one a round accepts: each is judged again as an answer.
    for (const std::string& word : solution->words)
        EXPECT_TRUE(word == "distantly" || speller.check(word)) << word;

    world.client.sent.clear();
    WhatWasPossibleClick(card, ports);
    ASSERT_GE(world.client.sent.size(), 4u);
    EXPECT_EQ(world.client.sent[0], "\xA5\xA5\xA5 " + std::to_string(solution->words.size()) +
                                        " words were possible, worth " +
                                        std::to_string(solution->points) + " points \xA5\xA5\xA5");
    for (const std::string& line : world.client.sent) {
        for (const char* unsaid : {" STD", " ATTN", " TITS"})
            EXPECT_EQ((line + " ").find(std::string(unsaid) + " "), std::string::npos) << line;
    }
    EXPECT_THAT(world.client.sent, testing::Contains(testing::EndsWith(" ... and 1 more")));
}

// Random Word on words of the default list, with the real lists and checker.
class RandomKind : public testing::TestWithParam<RandomWordKind> {};

TEST_P(RandomKind, NeverOffersAWordOfTheOtherKind) {
    if (!std::filesystem::exists("/usr/share/dict/american-english-large"))
        GTEST_SKIP() << "wamerican-large is not installed";
    static PossibleWords possible(
        {{"/usr/share/dict/american-english-large", "/usr/share/dict/british-english-large"}, {}});
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    test::FakeWorld world;
    StdRandom random;
    Ports ports{world.dialogs, world.clock, random,
                world.pump,    nullptr,     &test::AmericanDictionary(),
                &possible};
    Card card;
    card.WordList.assign({"abandoned", "abduction", "abilities", "aborigine", "absorbent",
                          "absurdity", "academics", "accessory", "accompany", "according",
                          "startling", "rhythmics", "strengths", "zucchinis"});
    card.randomWordKind = GetParam();
    for (int click = 0; click < 12; ++click) {
        world.clock.advance(1.37);
        RandomWordClick(card, ports);
        const auto solution =
            possible.solve(GridTiles(card), card.ThisWord, &test::AmericanDictionary());
        ASSERT_TRUE(solution);
        const auto count = static_cast<int>(solution->words.size());
        EXPECT_THAT(card.richnessText, testing::Not(StartsWith("None fits")));
        EXPECT_EQ(card.richnessText, RichnessText(*solution));
        if (GetParam() == RandomWordKind::Rich)
            EXPECT_GE(count, kRichWords) << card.ThisWord;
        else
            EXPECT_LE(count, kLeanWords) << card.ThisWord;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RandomKind,
                         testing::Values(RandomWordKind::Rich, RandomWordKind::Lean));

TEST(Extras, ChoicesAreKeptBetweenRunsInTheirOwnFile) {
    test::TempFolder folder;
    Card card;
    card.settingsDir = folder.path().string() + "/";
    RandomLeanClick(card);
    SaypossibleClick(card);
    EXPECT_EQ(folder.read("lexitile-extras.ini"), "randomword=lean\r\nsaypossible=yes\r\n");
    Card next;
    next.settingsDir = card.settingsDir;
    ReadExtras(next);
    EXPECT_EQ(next.randomWordKind, RandomWordKind::Lean);
    EXPECT_TRUE(next.randomLean);
    EXPECT_FALSE(next.randomAny);
    EXPECT_TRUE(next.saypossible);
    folder.write("lexitile-extras.ini", "randomword=plenty\r\nsaypossible=maybe\r\n");
    Card odd;
    odd.settingsDir = card.settingsDir;
    ReadExtras(odd);
    EXPECT_EQ(odd.randomWordKind, RandomWordKind::AnyWord);
    EXPECT_FALSE(odd.saypossible);
    EXPECT_FALSE(std::filesystem::exists(folder / "corvanelexitile.ini"));
}

TEST(Extras, CardSizeIsKeptBetweenRunsAndAnOddOneReadsAsClassic) {
    struct Case {
        void (*click)(Card&);
        CardSize size;
        const char* line;  // what the file says of it
    };
    const Case cases[] = {{&CardSizeLargeClick, CardSize::Large, "cardsize=large\r\n"},
                          {&CardSizeLargerClick, CardSize::Larger, "cardsize=larger\r\n"},
                          {&CardSizeClassicClick, CardSize::Classic, ""}};
    for (const Case& c : cases) {
        test::TempFolder folder;
        Card card;
        card.settingsDir = folder.path().string() + "/";
        CardSizeLargerClick(card);  // from another size, so every case changes something
        CardSizeLargeClick(card);
        c.click(card);
        EXPECT_EQ(folder.read("lexitile-extras.ini"),
                  std::string("randomword=any\r\nsaypossible=no\r\n") + c.line);
        Card next;
        next.settingsDir = card.settingsDir;
        ReadExtras(next);
        EXPECT_EQ(next.cardSize, c.size);
        EXPECT_EQ(next.sizeClassic, c.size == CardSize::Classic);
        EXPECT_EQ(next.sizeLarge, c.size == CardSize::Large);
        EXPECT_EQ(next.sizeLarger, c.size == CardSize::Larger);
    }
    test::TempFolder folder;
    folder.write("lexitile-extras.ini", "cardsize=huge\r\n");
    Card odd;
    odd.settingsDir = folder.path().string() + "/";
    ReadExtras(odd);
    EXPECT_EQ(odd.cardSize, CardSize::Classic);
    EXPECT_TRUE(odd.sizeClassic);
}

}  // namespace
