/*
 * Tests the Spell menu actions. SPCHECKClick checks the chosen word, but only when no round is
 * running. TestscClick submits pairs of spellings, shows a yes/no report and, on Yes, sends the
 * report lines through the world link client. AmerClick and BritClick speak which checker is used,
 * and SayUsingCaption gives their menu texts. The fixture builds the tables, plugs in the real
 * American dictionary and starts the world link, so each test sees only its own action's dialogs
 * and sent texts.
 */
#include "core/spelling/SpellTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/rules/Languages.h"
#include "core/shell/Tables.h"
#include "core/spelling/LanguageSpeller.h"
#include "core/text/Lines.h"
#include "core/worldlink/Global.h"
#include "engines/NuspellEngine.h"
#include "support/CaseName.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

using test::PrintTo;

// Picks the shared British or American engine and expects it to load as that variant, so a wrong
// or missing dictionary fails here rather than inside a later check.
NuspellEngine& dictionary(const std::string& variant) {
    NuspellEngine& engine =
        variant == "en_GB" ? test::BritishDictionary() : test::AmericanDictionary();
    EXPECT_TRUE(engine.load());
    EXPECT_EQ(engine.variant(), variant);
    return engine;
}

class SpellTools : public testing::Test {
protected:
    void SetUp() override {
        card.workingDir = work.path();
        // The tables are built before the world link starts.
        BuildTables(card, world.ports);
        world.ports.spell = &dictionary("en_US");
        StartWorldLink(card, world.ports);
        // Start-up traffic is cleared so that only the tested action's calls remain.
        world.client.calls.clear();
        // A marker status, so a test can tell when an action left the status alone.
        card.statusText = "Before";
    }

    test::TempFolder work;
    test::FakeWorld world;
    Card card;
};

// One case of the word check: the round state, the chosen word and the expected info boxes, each
// as "text|title".
struct Check {
    const char* name;
    int round;
    const char* chosen;
    std::vector<std::string> boxes;  // "text|title"
};

class SpellToolsCheck : public SpellTools, public testing::WithParamInterface<Check> {};

TEST_P(SpellToolsCheck, ReportsOnTheChosenWord) {
    const Check& c = GetParam();
    card.RoundInProgress = c.round;
    card.ThisWord = c.chosen;
    card.BadSpells.add("Wrold");  // left by a round or by Add Word
    SPCHECKClick(card, world.ports);
    std::vector<std::string> boxes;
    for (const auto& box : world.dialogs.boxes) {
        EXPECT_EQ(box.kind, "info");
        boxes.push_back(box.text + "|" + box.title);
    }
    EXPECT_THAT(boxes, ElementsAreArray(c.boxes));
    EXPECT_EQ(card.statusText, "Before");
    // A check that reached its box leaves BadSpells empty; a refused one does not touch it.
    const bool checked = !c.boxes.empty() && c.round == 0;
    EXPECT_EQ(card.BadSpells.count(), checked ? 0 : 1);
}

const char* const kTooLate = "You cannot check words while a round is in progress.|Too late!";

// The report shows the word with only its first letter capital, so QUADRATIC becomes Quadratic,
// with lines split by '\r'. Both round 1 and round -1 are refused, and a blank word gives no box
// at all.
INSTANTIATE_TEST_SUITE_P(
    , SpellToolsCheck,
    testing::Values(
        Check{"Accepted",
              0,
              "QUADRATIC",
              {"The word Quadratic\rwas submitted to the spell checker\rand was accepted.|"
               "Result of spell check"}},
        Check{"Rejected",
              0,
              "COLOUR",
              {"The word Colour\rwas submitted to the spell checker\rand was rejected.|"
               "Result of spell check"}},
        Check{"NoChosenWord", 0, "  ", {}}, Check{"DuringARound", 1, "QUADRATIC", {kTooLate}},
        Check{"AfterARound", -1, "QUADRATIC", {kTooLate}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpellTools, CheckSubmitsTheWordInLowerCase) {
    card.ThisWord = "QUADRATIC";
    SPCHECKClick(card, world.ports);
    // The chosen word is submitted in lower case even though it is stored in capitals.
    EXPECT_EQ(card.txtSubmitted, "quadratic");
}

const char* const kHeading =
    "The following test words which are spelled differently in British and American English "
    "were submitted to the spell checker ...";

struct Pairs {
    const char* name;  // the dictionary
    bool britishRejected;
};

class SpellToolsTest : public SpellTools, public testing::WithParamInterface<Pairs> {
protected:
    // The ten pair lines when one spelling of every pair is rejected.
    std::vector<std::string> expectedPairs() const {
        // The American dictionary rejects the British spelling of each pair, and the British
        // dictionary the American one.
        const char* const british = GetParam().britishRejected ? "rejected" : "accepted";
        const char* const american = GetParam().britishRejected ? "accepted" : "rejected";
        const std::vector<std::pair<std::string, std::string>> words = {
            {"Colour", "Color"},     {"Aluminium", "Aluminum"},   {"Theatre", "Theater"},
            {"Analyse", "Analyze"},  {"Enrolment", "Enrollment"}, {"Catalogue", "Catalog"},
            {"Fulfil", "Fulfill"},   {"Manoeuvre", "Maneuver"},   {"Defence", "Defense"},
            {"Jewellery", "Jewelry"}};
        std::vector<std::string> lines;
        for (const auto& [b, a] : words) {
            // Each line is indented four spaces, with four spaces on each side of the '|'.
            lines.push_back("    " + b + " [British] " + british + "    |    " + a +
                            " [American] " + american);
        }
        return lines;
    }
};

TEST_P(SpellToolsTest, ShowsWhichSpellingsTheDictionaryRejects) {
    world.ports.spell = &dictionary(GetParam().name);
    // The one queued answer is No.
    world.dialogs.answers = {false};
    TestscClick(card, world.ports);

    // In the box the heading is wrapped over two lines, then come the ten pair lines, a blank line
    // and the question.
    std::vector<std::string> report = {
        "The following test words which are spelled differently in British and ",
        "American English were submitted to the spell checker ..."};
    for (const std::string& line : expectedPairs())
        report.push_back(line);
    report.push_back("");
    report.push_back("Do you want to show these results to the players?");
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].kind, "yesno");
    EXPECT_EQ(world.dialogs.boxes[0].title, "Results of Spell Checker Test");
    EXPECT_EQ(world.dialogs.boxes[0].text, JoinLines(report));
    // Every spelling is submitted in pair order, each followed by a space, so the text ends in a
    // space.
    EXPECT_EQ(card.txtSubmitted,
              "Colour Color Aluminium Aluminum Theatre Theater Analyse Analyze Enrolment "
              "Enrollment Catalogue Catalog Fulfil Fulfill Manoeuvre Maneuver Defence Defense "
              "Jewellery Jewelry ");
    EXPECT_THAT(world.client.sent, IsEmpty());  // No speaks nothing
    EXPECT_EQ(card.statusText, "Ready");
    EXPECT_EQ(card.BadSpells.count(), 0);
}

TEST_P(SpellToolsTest, YesTellsThePlayersInElevenTexts) {
    world.ports.spell = &dictionary(GetParam().name);
    world.dialogs.answers = {true};
    TestscClick(card, world.ports);
    // Yes sends the heading on one line, then each pair line with three trailing spaces: eleven
    // texts in all.
    std::vector<std::string> spoken = {kHeading};
    for (const std::string& line : expectedPairs())
        spoken.push_back(line + "   ");
    EXPECT_THAT(world.client.sent, ElementsAreArray(spoken));
    EXPECT_EQ(card.statusText, "Ready");
}

INSTANTIATE_TEST_SUITE_P(, SpellToolsTest,
                         testing::Values(Pairs{"en_US", true}, Pairs{"en_GB", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A spelling on a house list is judged by it, not sent, and its verdict says so.
TEST_F(SpellTools, TestSaysWhichVerdictsComeFromAHouseList) {
    // House-list spellings are judged by the list: "colour" is accepted and "color" refused.
    card.house.accepted = {"colour"};
    card.house.refused = {"color"};
    world.dialogs.answers = {true};
    TestscClick(card, world.ports);
    // Neither house-list spelling may reach the checker.
    EXPECT_EQ(card.txtSubmitted.find("Colo"), std::string::npos) << card.txtSubmitted;
    ASSERT_GE(world.client.sent.size(), 2u);
    EXPECT_EQ(world.client.sent[1],
              "    Colour [British] accepted (house list)    |    Color [American] rejected "
              "(house list)   ");
    // Pairs not on a house list still get the checker's verdict, with no tag.
    EXPECT_EQ(world.client.sent[2],
              "    Aluminium [British] rejected    |    Aluminum [American] accepted   ");
}

// A word counts as rejected whatever case the checker reports it in; with no checker every
// word is accepted.
TEST_F(SpellTools, TestWithoutACheckerAcceptsEverySpelling) {
    test::TempFolder empty;
    // An engine pointed at an empty folder has no dictionary; the test still finishes with status
    // Ready and no "rejected" in the box.
    NuspellEngine missing({.folders = {empty.path()}, .preferred = "en_GB"});
    world.ports.spell = &missing;
    TestscClick(card, world.ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].text.find("rejected"), std::string::npos);
    EXPECT_EQ(card.statusText, "Ready");
}

// A Spell menu action to call, the round state to call it in, and the one text it must send.
struct Announcement {
    const char* name;
    void (*click)(Card&, Ports&);
    int round;
    const char* spoken;
};

class SpellToolsSay : public SpellTools, public testing::WithParamInterface<Announcement> {};

TEST_P(SpellToolsSay, SpeaksItsSentenceAtAnyTime) {
    // Setting a round shows the announcement is not refused during a round, unlike the word check.
    card.RoundInProgress = GetParam().round;
    GetParam().click(card, world.ports);
    EXPECT_THAT(world.client.sent, ElementsAre(GetParam().spoken));
    EXPECT_THAT(world.dialogs.boxes, IsEmpty());
}

const char* const kAmerican = "I am using an American English spell checker with this game";
const char* const kBritish = "I am using a British English spell checker with this game";

INSTANTIATE_TEST_SUITE_P(, SpellToolsSay,
                         testing::Values(Announcement{"American", &AmerClick, 0, kAmerican},
                                         Announcement{"AmericanInARound", &AmerClick, 1, kAmerican},
                                         Announcement{"British", &BritClick, 0, kBritish},
                                         Announcement{"BritishInARound", &BritClick, 1, kBritish}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every other language tests its own checker with pairs of its own: its dictionary takes the
// first spelling of each and refuses the second. The Spell menu names its own variant, or
// hides what means nothing in it.
struct LanguageTest {
    const char* name;
    const char* language;
    const char* firstPair;  // the report's first pair line
    const char* sayFirst;   // the first "Say 'Using ...'" item, empty when hidden
};

class SpellToolsInALanguage : public SpellTools,
                              public testing::WithParamInterface<LanguageTest> {};

TEST_P(SpellToolsInALanguage, TestsItsOwnPairsAndNamesItsOwnVariant) {
    const LanguageTest& c = GetParam();
    const Language& language = LanguageOf(c.language);
    card.language = &language;
    // The engine is given no folders and the language's dictionary name, and is then wrapped in a
    // speller set to the card's language before it becomes the spell port.
    NuspellEngine engine{{.folders = {}, .preferred = std::string(language.dictionary)}};
    LanguageSpeller speller(engine);
    speller.setLanguage(language);
    world.ports.spell = &speller;
    world.dialogs.answers = {true};
    TestscClick(card, world.ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    const std::vector<std::string> lines = SplitLines(world.dialogs.boxes[0].text);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], c.firstPair);
    std::size_t pairs = 0;
    for (const std::string& line : lines) {
        // Only lines holding the four-spaces-bar-four-spaces separator are pair lines.
        if (line.find("    |    ") == std::string::npos)
            continue;
        ++pairs;
        // The first spelling accepted, the second rejected: the checker is the language's.
        const std::size_t bar = line.find('|');
        EXPECT_THAT(line.substr(0, bar), testing::HasSubstr("] accepted")) << line;
        EXPECT_THAT(line.substr(bar), testing::HasSubstr("] rejected")) << line;
    }
    EXPECT_GE(pairs, 2u);
    // Yes sends the heading plus one text per pair line.
    EXPECT_EQ(world.client.sent.size(), pairs + 1);
    EXPECT_EQ(card.BadSpells.count(), 0);
    // The English "[British]" label must not appear in another language's pairs.
    EXPECT_THAT(world.client.sent[1], testing::Not(testing::HasSubstr("British")));

    // With false the first item's caption is given; with true the second item's, which is empty
    // for each of these languages.
    EXPECT_EQ(SayUsingCaption(language, false), c.sayFirst);
    EXPECT_EQ(SayUsingCaption(language, true), "");
    world.client.sent.clear();
    AmerClick(card, world.ports);
    BritClick(card, world.ports);
    // Together the two clicks send one text when the first item shows, and none when it is hidden.
    EXPECT_EQ(world.client.sent.size(), *c.sayFirst ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    , SpellToolsInALanguage,
    testing::Values(
        LanguageTest{"German", "de", "    dass [new] accepted    |    da\u00DF [old] rejected",
                     "Say 'Using new German'"},
        LanguageTest{"French", "fr",
                     "    \u00E9l\u00E9phant [right] accepted    |    \u00E9l\u00E9fant [wrong] "
                     "rejected",
                     "Say 'Using classical French'"},
        LanguageTest{"Spanish", "es",
                     "    examen [right] accepted    |    ex\u00E1men [wrong] rejected", ""},
        LanguageTest{"Italian", "it",
                     "    perch\u00E9 [right] accepted    |    perch\u00E8 [wrong] rejected", ""},
        LanguageTest{"Dutch", "nl",
                     "    pannenkoek [new] accepted    |    pannekoek [old] rejected",
                     "Say 'Using Dutch of the Netherlands'"},
        LanguageTest{"Portuguese", "pt",
                     "    a\u00E7\u00E3o [new] accepted    |    ac\u00E7\u00E3o [old] rejected",
                     "Say 'Using Portuguese of Portugal'"},
        LanguageTest{"Swedish", "sv",
                     "    ocks\u00E5 [right] accepted    |    ock\u00E5 [wrong] rejected", ""},
        LanguageTest{"Polish", "pl",
                     "    \u017C\u00F3\u0142w [right] accepted    |    \u017Cu\u0142w [wrong] "
                     "rejected",
                     ""}),
    [](const auto& info) { return std::string(info.param.name); });

// For English both items have captions; passing true gives the British one.
TEST(SpellToolsInEnglish, BothItemsShow) {
    EXPECT_EQ(SayUsingCaption(UsEnglish(), false), "Say 'Using American'");
    EXPECT_EQ(SayUsingCaption(LanguageOf("en_GB"), true), "Say 'Using British'");
}

}  // namespace
