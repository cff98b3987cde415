/*
 * Tests the end of a round, in which chat lines from players are judged, scored and announced.
 * Each test builds a Card on a STARTLING grid through the Round fixture. It feeds lines of the
 * form "Name: words" into ESPList with receive, then runs either the whole CheckAnswers or one of
 * its steps (ListPlayers, CollectAnswers, SplitAnswerWords, ApplyWordRules, VerifySpelling,
 * ScoreAnswers, ShowrejClick). It then checks the card's lists, the lines the fake client sent and
 * the status texts caught at each repaint. The card, the fake world and the Ports built from them
 * are the state every step shares, and tests swap the checker through ports.spell before running
 * the round.
 */
#include "core/game/RoundEnd.h"
#include "core/rounds/CheckAnswers.h"
#include "core/rules/Points.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/rounds/OutputQueue.h"
#include "core/rounds/VerifySpelling.h"
#include "core/shell/Tables.h"
#include "core/spelling/LanguageSpeller.h"
#include "core/worldlink/Global.h"
#include "engines/NuspellEngine.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"
#include "support/RuleCases.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

namespace {

// The real checker, loaded once as in the program; American, so that the results do not
// depend on the locale of the machine running the tests.

// Notes the status text whenever a handler has the card shown while it blocks.
class StatusRecorder : public EventPump {
public:
    // Holds a reference, so the card must outlive the recorder; in Round, card is declared before
    // recorder, so it is built first and destroyed last.
    explicit StatusRecorder(const Card& card) : card_(card) {}
    // Runs nothing, so only repaints are observed while a handler blocks.
    void runPending(double) override {}
    // Reads statusText at the moment of each repaint, so shown lists the statuses in the order the
    // code repainted; the worked example expects five of them.
    void repaint() override { shown.push_back(card_.statusText); }
    Texts shown;

private:
    const Card& card_;
};

// The end of a round of "STARTLING" (middle tile T), round 1, with the real checker.
class Round : public testing::Test {
protected:
    // The working folder is set first, so a file a test later writes into folder, such as
    // acceptedwords.txt, is the one the round reads.
    void SetUp() override {
        card.workingDir = folder.path();
        BuildTables(card, world.ports);
        StartWorldLink(card, ports);
        // Tiles become S T A R T L I N G, so the middle tile (index 4) is T.
        deal("STARTLING");
        // These four lines put the card mid-round; expectRoundEnded checks that each of them is
        // flipped back.
        card.RoundNumber = 1;
        card.RoundInProgress = 1;
        card.ShowWord = {"Wait", false};
        card.statusText = "Checking answers ...";
    }

    // Tile i gets character i of the word, so the word is meant to have one character per tile,
    // nine here.
    void deal(const std::string& word) {
        card.ThisWord = word;
        for (std::size_t i = 0; i < card.letter.size(); ++i) {
            card.letter[i].caption = word.substr(i, 1);
        }
    }

    // Lines are appended in the given order; the order matters where a name appears in two
    // spellings.
    void receive(const Texts& messages) {
        for (const auto& message : messages)
            card.ESPList.add(message);
    }

    // MisSpells must end equal to BadSpells, and the output queue WAOutput must be empty once the
    // round is over.
    void expectRoundEnded() const {
        EXPECT_EQ(card.RoundInProgress, 0);
        EXPECT_EQ(card.ShowWord.caption, "Show Word");
        EXPECT_TRUE(card.ShowWord.enabled);
        EXPECT_EQ(card.statusText, "Select a word for next round ...");
        EXPECT_EQ(card.MisSpells.items(), card.BadSpells.items());
        EXPECT_EQ(card.WAOutput.count(), 0);
    }

    // Members are built in this order; ports takes references to the fakes, to recorder as the
    // event pump and to the American dictionary, and tests needing another checker replace it
    // through ports.spell.
    test::TempFolder folder;
    test::FakeWorld world;
    Card card;
    StatusRecorder recorder{card};
    Ports ports{world.dialogs, world.clock,   world.random,
                recorder,      &world.client, &test::AmericanDictionary()};
};

using CheckAnswersTest = Round;

// Ann's "tart" comes twice but counts once: start 5 + tart 4 + tint 4 = 13. Bob's "at" and "xyzzy"
// land in RejectWords, and rant scores 4, so startling, the round's word, gives the rest of his
// 24. STARTLING is left out of txtSubmitted, the text sent to the checker.
TEST_F(CheckAnswersTest, WorkedExampleEndToEnd) {
    receive({"Ann: start, tart tint", "Ann: tart", "Bob: rant at startling xyzzy"});
    CheckAnswers(card, ports);

    EXPECT_THAT(card.AvyList.items(), ElementsAre("Ann", "Bob"));
    EXPECT_THAT(card.MasterAvyList.items(), ElementsAre("Ann", "Bob"));
    // Each player's words are deduplicated and sorted, with commas dropped, while the players stay
    // in roster order.
    EXPECT_THAT(card.AnswerList.items(), ElementsAre("start tart tint", "at rant startling xyzzy"));
    EXPECT_THAT(card.Allwords.items(),
                ElementsAre("at", "rant", "start", "startling", "tart", "tint", "xyzzy"));
    EXPECT_THAT(card.RejectWords.items(), ElementsAre("at", "xyzzy"));
    EXPECT_EQ(card.txtSubmitted, "rant start tart tint ");
    EXPECT_THAT(card.BadSpells.items(), IsEmpty());
    EXPECT_THAT(card.GoodWords.items(), ElementsAre("rant", "start", "startling", "tart", "tint"));
    EXPECT_THAT(card.GoodAnswers.items(), ElementsAre("start tart tint ", "rant startling "));
    // TotalScore lines are zero-padded to six digits before the name, so sorting them as text
    // sorts them by score.
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: 13", "Bob: 24"));
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000013:Ann", "000024:Bob"));
    // Score lines go out lowest score first, as the one-letter test shows with Bob's 0 before
    // Ann's 5.
    EXPECT_THAT(world.client.sent,
                ElementsAre("\xA5\xA5\xA5 The nine letter word was STARTLING \xA5\xA5\xA5",
                            "\xA5\xA5\xA5 Scores for Round 1 \xA5\xA5\xA5", "13 points  Ann",
                            "24 points  Bob"));
    EXPECT_THAT(recorder.shown,
                ElementsAre("Checking for valid words", "Spell Checking in process...",
                            "Calculating Scores", "Showing Scores", "Ready"));
    expectRoundEnded();
}

// In Spanish the checker is asked about the spelling a player typed: "bebíamos" is in no word
// list, and its tiles BEBIAMOS alone are no word. The verdict is the tiles', for everyone who
// sent them; the typed spellings are this round's only.
TEST_F(CheckAnswersTest, ATypedSpellingIsAskedAboutInItsRoundOnly) {
    // A Spanish checker replaces the default one, and card.language is set to match it.
    NuspellEngine dictionary({.folders = {}, .preferred = "es_ES"});
    LanguageSpeller spanish(dictionary);
    spanish.setLanguage(LanguageOf("es"));
    card.language = &LanguageOf("es");
    ports.spell = &spanish;
    // Nine tiles, with the accent-free letters of the typed word.
    deal("BEBIAMOSR");
    receive({"Ann: beb\u00EDamos", "Bob: bebiamos mosa"});
    CheckAnswers(card, ports);
    // Both players score the 8 tiles of bebiamos, which the line below shows the checker refuses
    // alone, so Ann's accented spelling decided the verdict for Bob's too.
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: 8", "Bob: 8"));
    EXPECT_THAT(card.MisSpells.items(), ElementsAre("mosa"));
    EXPECT_FALSE(spanish.check("bebiamos"));
}

TEST_F(CheckAnswersTest, PlayerWithOnlyOneLetterWordsScoresNothingAndIsAnnounced) {
    // One-letter words and anything without letters are dropped, which leaves Bob with an answer
    // of a single blank, yet he is still a player.
    receive({"Ann: start", "Bob: a I, 7 ?"});
    CheckAnswers(card, ports);
    EXPECT_THAT(card.AnswerList.items(), ElementsAre("start", " "));
    EXPECT_THAT(card.GoodAnswers.items(), ElementsAre("start ", " "));
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: 5", "Bob: 0"));
    EXPECT_THAT(world.client.sent,
                ElementsAre(testing::_, testing::_, "0 points  Bob", "5 points  Ann"));
}

// Bob was banned after an earlier round (which took him off the roster) and again during
// this one, after his message had been captured.
TEST_F(CheckAnswersTest, BannedSenderCountsForNothing) {
    // Bob had 20 points from earlier, but once banned his total line vanishes and Ann's 10 grows
    // by tart's 4 to 14.
    card.MasterAvyList.add("Ann");
    card.totals = {{"Ann", 10}, {"Bob", 20}};
    card.TotalScore.assign({"000010:Ann", "000020:Bob"});
    card.Banned.add("Bob");
    // The third line is Bob's too, since the name ends at the first colon.
    receive({"Ann: tart", "Bob: start", "Bob: note: tint"});
    CheckAnswers(card, ports);
    EXPECT_THAT(card.AvyList.items(), ElementsAre("Ann"));
    EXPECT_THAT(card.MasterAvyList.items(), ElementsAre("Ann"));
    EXPECT_THAT(card.Allwords.items(), ElementsAre("tart"));
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: 4"));
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000014:Ann"));
    EXPECT_THAT(world.client.sent, ElementsAre(testing::_, testing::_, "4 points  Ann"));
}

// One case of a round in which no one counts: the chat lines and the names banned before the round
// is checked.
struct NobodyCase {
    const char* name;
    Texts messages;
    Texts banned;
};

// Gives GoogleTest the case name to print in place of the raw struct bytes.
void PrintTo(const NobodyCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckAnswersNobody : public Round, public testing::WithParamInterface<NobodyCase> {};

TEST_P(CheckAnswersNobody, SaysNobodyAnsweredAndChangesNoBoard) {
    receive(GetParam().messages);
    for (const auto& name : GetParam().banned)
        card.Banned.add(name);
    // Prior board state that must survive untouched: a roster name, a total, a rejected word and a
    // misspelling.
    card.MasterAvyList.add("Carl");
    card.TotalScore.add("000005:Carl");
    card.RejectWords.add("zz");
    card.BadSpells.add("teh");
    CheckAnswers(card, ports);
    EXPECT_THAT(world.client.sent, ElementsAre("Nobody answered"));
    EXPECT_THAT(card.AvyList.items(), IsEmpty());
    EXPECT_THAT(card.MasterAvyList.items(), ElementsAre("Carl"));
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000005:Carl"));
    EXPECT_THAT(card.RoundScore.items(), IsEmpty());
    EXPECT_THAT(card.RejectWords.items(), ElementsAre("zz"));
    // The old BadSpells entry reappears in MisSpells, since expectRoundEnded requires the two to
    // match.
    EXPECT_THAT(card.MisSpells.items(), ElementsAre("teh"));
    expectRoundEnded();
}

// The cases are: no lines at all; only a banned sender, whose name is found even with blanks
// before the colon; and lines with no colon, an empty name or a blank name.
INSTANTIATE_TEST_SUITE_P(
    , CheckAnswersNobody,
    testing::Values(NobodyCase{"NoMessage", {}, {}},
                    NobodyCase{"OnlyBannedSenders", {"Bob: cat", "Bob : note: tart"}, {"Bob"}},
                    NobodyCase{"NoSenderNamed", {"start tart", ": tart", "  : start"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Who plays, with which words: AvyList (and so the new roster), AnswerList and the round's
// distinct words.
struct PlayersCase {
    const char* name;
    Texts messages;
    Texts players;
    Texts answers;
    Texts allwords;
    // Defaults to empty, so only the ban case has to give it.
    Texts banned = {};
};

void PrintTo(const PlayersCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckAnswersPlayers : public Round, public testing::WithParamInterface<PlayersCase> {};

// Banned names are added before the lines arrive; either way they are read only when CheckAnswers
// runs.
TEST_P(CheckAnswersPlayers, DerivesPlayersAndWords) {
    const PlayersCase& c = GetParam();
    for (const auto& name : c.banned)
        card.Banned.add(name);
    receive(c.messages);
    CheckAnswers(card, ports);
    EXPECT_THAT(card.AvyList.items(), ElementsAreArray(c.players));
    EXPECT_THAT(card.MasterAvyList.items(), ElementsAreArray(c.players));
    EXPECT_THAT(card.AnswerList.items(), ElementsAreArray(c.answers));
    EXPECT_THAT(card.Allwords.items(), ElementsAreArray(c.allwords));
    // Each player gets exactly one round-score line.
    EXPECT_EQ(card.RoundScore.count(), static_cast<int>(c.players.size()));
}

INSTANTIATE_TEST_SUITE_P(
    , CheckAnswersPlayers,
    testing::Values(
        PlayersCase{"MessagesOfOnePlayerJoin",
                    {"Ann: cat dog", "Ann: dog, tree!"},
                    {"Ann"},
                    {"cat dog tree"},
                    {"cat", "dog", "tree"}},
        PlayersCase{"AnnAndAnna",
                    {"Ann: dog", "Anna: cat"},
                    {"Ann", "Anna"},
                    {"dog", "cat"},
                    {"cat", "dog"}},
        PlayersCase{"CapitalsAreLowered", {"Bob: CAT"}, {"Bob"}, {"cat"}, {"cat"}},
        PlayersCase{"DigitsSeparate", {"Bob: cat2dog"}, {"Bob"}, {"cat dog"}, {"cat", "dog"}},
        PlayersCase{"ApostropheSeparates", {"Bob: don't"}, {"Bob"}, {"don"}, {"don"}},
        // Accented letters are played as the plain ones; the player's name keeps its own.
        PlayersCase{"AccentedLetterIsFolded", {"Bob: café"}, {"Bob"}, {"cafe"}, {"cafe"}},
        PlayersCase{"AccentsCapitalsAndLettersOfTwo",
                    {"Zoë: Zoë CAFÉ straße Œuvre"},
                    {"Zoë"},
                    {"cafe oeuvre strasse zoe"},
                    {"cafe", "oeuvre", "strasse", "zoe"}},
        PlayersCase{
            "OtherLettersStillSeparate", {"Bob: ðat þorn"}, {"Bob"}, {"at orn"}, {"at", "orn"}},
        PlayersCase{"TwoLetterWordsKeptOneLetterWordsNot", {"Bob: a at"}, {"Bob"}, {"at"}, {"at"}},
        PlayersCase{"SameWordFromTwoPlayers",
                    {"Ann: tart cat", "Bob: TART"},
                    {"Ann", "Bob"},
                    {"cat tart", "tart"},
                    {"cat", "tart"}},
        PlayersCase{"BobAndbobAreOnePlayer", {"Bob: cat", "bob: dog"}, {"Bob"}, {"cat"}, {"cat"}},
        PlayersCase{
            "NameEndsAtTheFirstColon", {"Bob: note: cat"}, {"Bob"}, {"cat note"}, {"cat", "note"}},
        PlayersCase{"AnswerWithColonJoinsTheSendersOthers",
                    {"Bob: dog", "Bob: note: cat"},
                    {"Bob"},
                    {"cat dog note"},
                    {"cat", "dog", "note"}},
        PlayersCase{
            "EntryWithoutColonNamesNobody", {"Ann: cat", "Bob cat dog"}, {"Ann"}, {"cat"}, {"cat"}},
        PlayersCase{"BlanksBeforeTheColon",
                    {"Ann : cat", "Ann: dog"},
                    {"Ann"},
                    {"cat dog"},
                    {"cat", "dog"}},
        PlayersCase{"BannedDuringTheRound",
                    {"Ann: tart", "Bob: start"},
                    {"Ann"},
                    {"tart"},
                    {"tart"},
                    {"Bob"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each answer of the rules' table, sent by one player and judged by the whole end of a round.
class ValidationRules : public Round, public testing::WithParamInterface<test::RuleCase> {};

// The tiles come from the case's grid, then ThisWord is set apart from them, so a case can make
// the grid and the round's word differ.
TEST_P(ValidationRules, JudgeAndScoreTheAnswer) {
    const test::RuleCase& c = GetParam();
    deal(c.grid);
    card.ThisWord = c.nineLetterWord;
    receive({std::string("Ann: ") + c.typed});
    // Scores without the announcing steps of CheckAnswers; false would mean nothing was scored.
    ASSERT_TRUE(ScoreAnswers(card, ports));
    ASSERT_THAT(card.outcome.players, testing::SizeIs(1));
    const PlayerOutcome& ann = card.outcome.players[0];
    ASSERT_THAT(ann.words, testing::SizeIs(1));
    EXPECT_EQ(ann.words[0].word, c.word);
    EXPECT_EQ(ann.words[0].verdict, c.verdict);
    EXPECT_EQ(ann.words[0].points, c.points);
    EXPECT_EQ(ann.points, c.points);
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: " + std::to_string(c.points)));
    // Only an accepted word reaches GoodWords.
    EXPECT_EQ(card.GoodWords.count(), c.verdict == Verdict::Accepted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, ValidationRules, testing::ValuesIn(test::RuleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The host's verdicts over the spell checker's, never over the grid's rules nor the round's
// word: the shared table.
using test::House;

// Takes its cases from the shared house table; the test name comes from HouseCaseName.
class HouseVerdictRules : public Round, public testing::WithParamInterface<test::HouseCase> {};

// Ann sends the word alone, with the house lists saying `house` of it; the round is scored.
void SendAlone(Card& card, Ports& ports, const char* word, House house) {
    // House::Neither leaves both lists alone, so the spell checker decides.
    if (house == House::Accepted)
        card.house.accepted.insert(word);
    if (house == House::Refused)
        card.house.refused.insert(word);
    // Goes straight into ESPList, so it comes after any lines the test already received.
    card.ESPList.add(std::string("Ann: ") + word);
    ASSERT_TRUE(ScoreAnswers(card, ports));
}

TEST_P(HouseVerdictRules, JudgeTheWord) {
    const test::HouseCase& c = GetParam();
    SendAlone(card, ports, c.word, c.house);
    const WordOutcome& judged = card.outcome.players.at(0).words.at(0);
    EXPECT_EQ(judged.verdict, c.verdict);
    // An accepted word scores as WordPoints gives it against this round's word; any other verdict
    // scores 0.
    EXPECT_EQ(judged.points,
              c.verdict == Verdict::Accepted ? WordPoints(c.word, card.ThisWord) : 0);
    EXPECT_EQ(card.GoodWords.count(), c.verdict == Verdict::Accepted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, HouseVerdictRules, testing::ValuesIn(test::HouseCases()),
                         [](const auto& info) { return test::HouseCaseName(info.param); });

using ValidationSteps = Round;

TEST_F(ValidationSteps, RejectsEachWordOnceAndKeepsTheOrder) {
    // Against STARTLING, each rejected word breaks what the kept ones satisfy: at has two letters,
    // rain has no T, startlings has ten letters, tatt needs three Ts where the grid has two, and
    // zz uses letters on no tile.
    card.GoodWords.assign({"at", "rain", "start", "startlings", "tart", "tatt", "zz"});
    card.RejectWords.add("earlier");
    ApplyWordRules(card);
    EXPECT_THAT(card.GoodWords.items(), ElementsAre("start", "tart"));
    // Rejections merge into the existing list, sorted, with no word twice.
    EXPECT_THAT(card.RejectWords.items(),
                ElementsAre("at", "earlier", "rain", "startlings", "tatt", "zz"));
}

TEST_F(ValidationSteps, DropDuplicatesKeepsTheFirstSpelling) {
    // The expected result is what a byte-order sort gives, with capitals before small letters and
    // "Carl" before "Carl ", if the first of each name is then kept, ignoring case and trailing
    // blanks.
    card.tempList.assign({"bob", "Carl ", "Bob", "ann", "Carl", "Ann", "BOB"});
    DropDuplicates(card);
    EXPECT_THAT(card.tempList.items(), ElementsAre("Ann", "BOB", "Carl"));
}

TEST_F(ValidationSteps, RosterGainsEachNewPlayerOnce) {
    card.MasterAvyList.assign({"Ann", "bob"});
    receive({"Ann: tart", "Bob: tint", "Carl: start", "Carl: tart"});
    // Called twice to show a second pass adds nothing new.
    ListPlayers(card);
    ListPlayers(card);
    EXPECT_THAT(card.AvyList.items(), ElementsAre("Ann", "Bob", "Carl"));
    // The roster keeps bob and also gains Bob, so it tells names apart by case while sorting
    // without regard to it.
    EXPECT_THAT(card.MasterAvyList.items(), ElementsAre("Ann", "Bob", "bob", "Carl"));
}

// Players seen in earlier rounds and newcomers, some spelled as another's in other capitals,
// come in one list in its order, each once.
TEST_F(ValidationSteps, KnownPlayersAndNewcomersComeInTheListsOrder) {
    card.MasterAvyList.assign({"Ann", "Dave", "Zed"});
    receive(
        {"Zed: tart", "bob: tint", "Ann: start", "Carl: tart", "BOB: art", "ann: tin", "Abe: tan"});
    ListPlayers(card);
    // Zed and Ann are known, bob/BOB and ann/Ann collapse to one spelling each, and Dave, who sent
    // nothing, is absent from this round.
    EXPECT_THAT(card.AvyList.items(), ElementsAre("Abe", "Ann", "BOB", "Carl", "Zed"));
    EXPECT_THAT(card.MasterAvyList.items(),
                ElementsAre("Abe", "Ann", "BOB", "Carl", "Dave", "Zed"));
}

// Many players sending many words, most of them the same: every word once, in order.
TEST_F(ValidationSteps, AllwordsHoldsEachWordOfARoundOnceInOrder) {
    Texts words;
    // Builds 26 × 26 = 676 three-letter words ending in t, from "zat" down to "aat".
    for (char a = 'z'; a >= 'a'; --a)
        for (char b = 'a'; b <= 'z'; ++b)
            words.push_back({a, b, 't'});
    for (const char* player : {"Ann", "Bob", "Carl"}) {
        std::string message = std::string(player) + ":";
        for (const std::string& word : words)
            message += " " + word;
        receive({message});
        // Moves the first 100 words to the end, so each player sends the same words in a different
        // order.
        std::rotate(words.begin(), words.begin() + 100, words.end());
    }
    // ListPlayers comes first; CollectAnswers gathers words for the players it listed.
    ListPlayers(card);
    CollectAnswers(card);
    std::sort(words.begin(), words.end());
    EXPECT_THAT(card.Allwords.items(), ElementsAreArray(words));
    ASSERT_EQ(card.outcome.players.size(), 3U);
    // The third player keeps all 676 words, so the sharing with others removed none of his.
    EXPECT_EQ(card.outcome.players[2].words.size(), words.size());
}

TEST_F(ValidationSteps, SplitAnswerWordsAddsEachWordOnce) {
    card.Allwords.add("tart");
    // "cat2dog" splits at the digit, the repeated dog and the one-letter "a" drop out, and the
    // result comes back sorted; Allwords keeps its earlier "tart".
    EXPECT_EQ(SplitAnswerWords(card, "  dog, cat2dog a at! "), "at cat dog");
    // With no word left, the answer is a single blank.
    EXPECT_EQ(SplitAnswerWords(card, "a I 42 -"), " ");
    EXPECT_THAT(card.Allwords.items(), ElementsAre("at", "cat", "dog", "tart"));
}

TEST_F(ValidationSteps, SenderIsTheNameBeforeTheFirstColon) {
    EXPECT_EQ(SenderOf("Bob: note: cat"), "Bob");
    // Blanks around the name are trimmed; the blank inside it stays.
    EXPECT_EQ(SenderOf(" Sir Lancelot  :cat"), "Sir Lancelot");
    EXPECT_EQ(SenderOf("no colon here"), std::nullopt);
    // A name of only blanks counts as no sender.
    EXPECT_EQ(SenderOf("  : cat"), std::nullopt);
}

// --- spelling

using SpellingVerification = Round;

// The round's nine-letter word stays in GoodWords without being sent, even though the checker
// would refuse it.
TEST_F(SpellingVerification, NineLetterWordIsNeverSentAndAlwaysStays) {
    ASSERT_FALSE(test::AmericanDictionary().check("tralsting"));  // the checker would refuse it
    deal("TRALSTING");
    card.GoodWords.assign({"start", "tralsting"});
    // A leftover from an earlier check, which VerifySpelling clears first.
    card.BadSpells.add("old");
    VerifySpelling(card, ports);
    EXPECT_EQ(card.txtSubmitted, "start ");
    EXPECT_THAT(card.BadSpells.items(), IsEmpty());
    EXPECT_THAT(card.GoodWords.items(), ElementsAre("start", "tralsting"));
    EXPECT_EQ(card.statusText, "Misspelled Words: 0");
}

TEST_F(SpellingVerification, AnotherNineLetterWordIsSent) {
    deal("TRIANGLES");
    card.GoodWords.assign({"integrals", "tangle", "triangles"});
    VerifySpelling(card, ports);
    // An anagram of the round's word is sent like any other; only the round's word itself is held
    // back.
    EXPECT_EQ(card.txtSubmitted, "integrals tangle ");
    EXPECT_THAT(card.GoodWords.items(), ElementsAre("integrals", "tangle", "triangles"));
}

TEST_F(SpellingVerification, ThreeMisspelledAmongTen) {
    card.GoodWords.assign(
        {"grant", "lint", "nirt", "rant", "satin", "slant", "stargl", "start", "tart", "tlisn"});
    VerifySpelling(card, ports);
    EXPECT_THAT(card.BadSpells.items(), ElementsAre("nirt", "stargl", "tlisn"));
    EXPECT_THAT(card.GoodWords.items(),
                ElementsAre("grant", "lint", "rant", "satin", "slant", "start", "tart"));
    // The status reports the count of words moved from GoodWords to BadSpells.
    EXPECT_EQ(card.statusText, "Misspelled Words: 3");
}

TEST_F(SpellingVerification, NoCheckerKeepsEveryWord) {
    // With no checker, no word is judged misspelled.
    ports.spell = nullptr;
    card.GoodWords.assign({"start", "stlar"});
    VerifySpelling(card, ports);
    EXPECT_THAT(card.BadSpells.items(), IsEmpty());
    EXPECT_THAT(card.GoodWords.items(), ElementsAre("start", "stlar"));
    EXPECT_EQ(card.statusText, "Misspelled Words: 0");
}

// "stlar" and "tralns" keep the tile rules but are no words: they score only when no
// checker can judge them.
enum class Checker { Real, None, NoDictionary };

// One choice of checker and the misspellings and scores it should lead to.
struct CheckerCase {
    const char* name;
    Checker checker;
    Texts misspelled;
    Texts scores;
};

void PrintTo(const CheckerCase& c, std::ostream* os) {
    *os << c.name;
}

class SpellingVerificationChecker : public Round,
                                    public testing::WithParamInterface<CheckerCase> {};

TEST_P(SpellingVerificationChecker, DecidesWhatScores) {
    // Declared before noDictionary, so the folder outlives the engine that searches it.
    const test::TempFolder empty;
    // An engine looking only in an empty folder finds no en_US dictionary; it lives outside the
    // switch, so the pointer stays valid through CheckAnswers.
    NuspellEngine noDictionary({.folders = {empty.path()}, .preferred = "en_US"});
    switch (GetParam().checker) {
        case Checker::Real:
            ports.spell = &test::AmericanDictionary();
            break;
        case Checker::None:
            ports.spell = nullptr;
            break;
        case Checker::NoDictionary:
            ports.spell = &noDictionary;
            break;
    }
    receive({"Ann: start stlar", "Bob: tralns"});
    CheckAnswers(card, ports);
    EXPECT_THAT(card.MisSpells.items(), ElementsAreArray(GetParam().misspelled));
    // Unjudged, every word scores its letters: start 5 + stlar 5 = 10, and tralns 6.
    EXPECT_THAT(card.RoundScore.items(), ElementsAreArray(GetParam().scores));
}

INSTANTIATE_TEST_SUITE_P(
    , SpellingVerificationChecker,
    testing::Values(CheckerCase{"Real", Checker::Real, {"stlar", "tralns"}, {"Ann: 5", "Bob: 0"}},
                    CheckerCase{"None", Checker::None, {}, {"Ann: 10", "Bob: 6"}},
                    CheckerCase{"NoDictionary", Checker::NoDictionary, {}, {"Ann: 10", "Bob: 6"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(CheckAnswersTest, AHouseListsJunkIsToldAfterTheScores) {
    // tnrats uses only STARTLING's tiles, while "2nd" is the one line the box reports.
    folder.write("acceptedwords.txt", "tnrats\n2nd\n");
    std::size_t sentBeforeBox = 0;
    // Notes how many lines had gone out when the box opened; an equal count at the end means
    // nothing was sent after it.
    world.dialogs.beforeBox = [&] { sentBeforeBox = world.client.sent.size(); };
    receive({"Ann: tnrats"});
    CheckAnswers(card, ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].text,
              "acceptedwords.txt: 1 line is not a word of 3 to 9 letters; it is left out.");
    // The list judged the round all the same, and every score line was out before the box.
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: 6"));
    EXPECT_EQ(sentBeforeBox, world.client.sent.size());
    EXPECT_THAT(world.client.sent, testing::Contains("6 points  Ann"));
}

}  // namespace

// The game's words: what the English dictionary knows that SCOWL holds only as an abbreviation
// or a name is no word of the game, and says why; the house lists still decide last. Judged
// through the program's own chain (LanguageSpeller over the real dictionary) on a grid of
// CONSTRICT with C in the middle.
class GameWordsRound : public Round {
protected:
    // Read once for every case, as the program reads it once a run.
    static LanguageSpeller& English() {
        // Built once, on first use, and shared by every case of this fixture and its subclasses.
        static LanguageSpeller speller = [] {
            LanguageSpeller english(test::AmericanDictionary());
            english.setLanguage(UsEnglish());
            return english;
        }();
        return speller;
    }

    void SetUp() override {
        Round::SetUp();
        // Every GameWordsRound test judges through the English speller, not the default checker.
        ports.spell = &speller;
        card.ThisWord = "CONSTRICT";
        // The tiles are a shuffle of CONSTRICT with C at index 4, the middle.
        const std::string grid = "TONSCRICT";
        for (std::size_t i = 0; i < card.letter.size(); ++i)
            card.letter[i].caption = grid.substr(i, 1);
    }
    // Bound when the fixture is built, before SetUp runs.
    LanguageSpeller& speller = English();
};

struct WordKindCase {
    const char* name;
    const char* word;
    House house;
    Verdict verdict;
    bool aWord;  // what the game's words say, whatever the house lists do
};

class GameWordsVerdicts : public GameWordsRound,
                          public testing::WithParamInterface<WordKindCase> {};

TEST_P(GameWordsVerdicts, JudgeTheWord) {
    const WordKindCase& c = GetParam();
    SendAlone(card, ports, c.word, c.house);
    const WordOutcome& judged = card.outcome.players.at(0).words.at(0);
    // On failure, the text of the actual verdict is printed.
    EXPECT_EQ(judged.verdict, c.verdict) << VerdictText(judged.verdict);
    // An accepted word scores its tile count; every other verdict scores nothing.
    EXPECT_EQ(judged.points, c.verdict == Verdict::Accepted ? TileCount(c.word) : 0);
    // Checks the speller alone, apart from the house lists, against aWord.
    EXPECT_EQ(speller.check(c.word), c.aWord);
}

INSTANTIATE_TEST_SUITE_P(
    , GameWordsVerdicts,
    testing::Values(
        WordKindCase{"Word", "tonic", House::Neither, Verdict::Accepted, true},
        WordKindCase{"Abbreviation", "ctn", House::Neither, Verdict::Abbreviation, false},
        WordKindCase{"AbbreviationAtSize70", "constr", House::Neither, Verdict::Abbreviation,
                     false},
        WordKindCase{"Name", "scott", House::Neither, Verdict::ProperName, false},
        WordKindCase{"Misspelled", "cnot", House::Neither, Verdict::Misspelled, false},
        WordKindCase{"HouseAcceptedAbbreviation", "ctn", House::Accepted, Verdict::Accepted, false},
        WordKindCase{"HouseRefusedWord", "tonic", House::Refused, Verdict::Refused, true},
        WordKindCase{"HouseRefusedAbbreviation", "ctn", House::Refused, Verdict::Refused, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A word the card never says aloud ("stoic" here) still scores for the player who found it.
TEST_F(GameWordsRound, AbbreviationsScoreNothingAndAreToldApart) {
    // Ann's 10 is tonic 5 + stoic 5, since all six abbreviations score 0; Bob's cnot is
    // misspelled, which leaves him tonic's 5.
    card.house.neverSay.insert("stoic");
    receive({"Ann: ctn conc contr incr constr inc tonic stoic", "Bob: cnot tonic"});
    CheckAnswers(card, ports);
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Ann: 10", "Bob: 5"));
    EXPECT_THAT(card.NotWords.items(),
                ElementsAre("conc", "constr", "contr", "ctn", "inc", "incr"));
    EXPECT_THAT(card.MisSpells.items(), ElementsAre("cnot"));
    for (const WordOutcome& word : card.outcome.players.at(0).words) {
        if (word.word != "tonic" && word.word != "stoic") {
            EXPECT_EQ(word.verdict, Verdict::Abbreviation) << word.word;
        }
    }
    // Cleared, so only the lines ShowrejClick sends are checked.
    world.client.sent.clear();
    ShowrejClick(card, ports);
    // Misspellings and the game's non-words are listed under separate headings, each word in
    // capitals after a blank.
    EXPECT_THAT(world.client.sent,
                ElementsAre("The following words were rejected by the spell checker ...", " CNOT",
                            "Not words of the game (abbreviations, names) ...",
                            " CONC CONSTR CONTR CTN INC INCR"));
}
