// Options > Language between rounds: each language plays its own word list, nothing the host
// added to the other is lost, the engines follow, and the choice lasts to the next run.
#include "core/game/LanguageChoice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game/ChoosingWords.h"
#include "core/game/StartUp.h"
#include "core/rounds/RoundStart.h"
#include "core/shell/LanguageEngines.h"
#include "core/worldlink/Global.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

struct EnginesSeen : LanguageEngines {
    void use(const Language& language) override { used.push_back(std::string(language.code)); }
    std::vector<std::string> used;
};

class LanguageChoiceTest : public testing::Test {
protected:
    void SetUp() override { fresh(); }
    void fresh() {
        card = std::make_unique<Card>();
        card->workingDir = work.path();
        card->settingsDir = settings.path().string();
        world.ports.languages = &engines;
        StartUp(*card, world.ports);
    }

    test::TempFolder work;
    test::TempFolder settings;
    test::FakeWorld world;
    EnginesSeen engines;
    std::unique_ptr<Card> card;
};

TEST_F(LanguageChoiceTest, AMadeListIsWrittenAndPlayedAndEnglishComesBackWhole) {
    card->WordList.add("zzzabcdef");  // the host's own entry
    const std::vector<std::string> made = {"\u00E4rztinnen", "stra\u00DFeno"};
    LanguageClick(*card, world.ports, LanguageOf("de"), &made);
    EXPECT_EQ(card->language, &LanguageOf("de"));
    // In German's order: Ä beside A.
    EXPECT_THAT(card->WordList.items(), ElementsAre("\u00E4rztinnen", "stra\u00DFeno"));
    EXPECT_EQ(work.read("nineletterwordlist-de.txt"), "\u00E4rztinnen\r\nstra\u00DFeno\r\n");
    EXPECT_THAT(work.read("nineletterwordlist.txt"), testing::HasSubstr("zzzabcdef\r\n"));
    EXPECT_EQ(card->statusText, "Now playing in Deutsch");
    EXPECT_TRUE(card->languageChosen[2]);
    EXPECT_FALSE(card->languageChosen[0]);
    EXPECT_THAT(engines.used, ElementsAre("en_US", "de"));

    // The next run starts in German, with German's list.
    fresh();
    EXPECT_EQ(card->language, &LanguageOf("de"));
    EXPECT_EQ(card->WordList.count(), 2);

    LanguageClick(*card, world.ports, UsEnglish());
    EXPECT_EQ(card->WordList.count(), 9001);
    EXPECT_THAT(engines.used.back(), "en_US");
}

TEST_F(LanguageChoiceTest, NeverDuringARoundButAListMadeMeanwhileIsKept) {
    card->RoundInProgress = 1;
    const std::vector<std::string> made = {"abandonne"};
    LanguageClick(*card, world.ports, LanguageOf("fr"), &made);
    EXPECT_EQ(card->language, &UsEnglish());
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].text, "Change the language between rounds.");
    // The list made meanwhile is kept for when the host chooses French again.
    EXPECT_EQ(work.read("nineletterwordlist-fr.txt"), "abandonne\r\n");
    EXPECT_FALSE(LanguageListMissing(*card, LanguageOf("fr")));
}

TEST_F(LanguageChoiceTest, AListThatWasNeverMadeIsMissingAndAStartWithoutItPlaysEnglish) {
    EXPECT_TRUE(LanguageListMissing(*card, LanguageOf("it")));
    EXPECT_FALSE(LanguageListMissing(*card, LanguageOf("en_GB")));
    settings.write("lexitile-extras.ini", "language=it\r\n");
    fresh();
    EXPECT_EQ(card->language, &UsEnglish());
    EXPECT_EQ(card->WordList.count(), 9000);
}

}  // namespace

namespace {

// Each language judges with its own house lists, read in its tiles.
TEST_F(LanguageChoiceTest, EachLanguageHasItsOwnHouseLists) {
    work.write("refusedwords.txt", "govt\r\n");
    work.write("refusedwords-de.txt", "\u00C4rzte\r\nStra\u00DFe\r\n");
    const std::vector<std::string> made = {"abbl\u00E4ttre"};
    LanguageClick(*card, world.ports, LanguageOf("de"), &made);
    EXPECT_EQ(card->house.of("\u00E4rzte"), false);
    EXPECT_EQ(card->house.of("strasse"), false);
    EXPECT_EQ(card->house.of("govt"), std::nullopt);
    LanguageClick(*card, world.ports, UsEnglish());
    EXPECT_EQ(card->house.of("govt"), false);
    EXPECT_EQ(card->house.of("\u00E4rzte"), std::nullopt);
}

}  // namespace

// Polish letters have no Windows-1252 byte: the chat carries UTF-8 while Polish is played, or
// the language is not changed; every other language goes back to Windows-1252.
TEST_F(LanguageChoiceTest, PolishGoesThroughTheChatInUtf8OrNotAtAll) {
    const std::vector<std::string> made = {"\u0142\u00F3dkamisz"};
    LanguageClick(*card, world.ports, LanguageOf("pl"), &made);
    EXPECT_EQ(card->language, &UsEnglish());
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].text,
              "This chat cannot carry \u0104 \u0106 \u0118 \u0141 \u0143 \u015A \u0179 \u017B: "
              "choose another world.");
    EXPECT_FALSE(card->worldUtf8);

    world.client.carriesUtf8 = true;
    LanguageClick(*card, world.ports, LanguageOf("pl"));
    EXPECT_EQ(card->language, &LanguageOf("pl"));
    EXPECT_TRUE(world.client.utf8);
    std::string said = "\u0141\u00F3d\u017A \u00A5";
    SayInWorld(*card, world.ports, said);
    EXPECT_EQ(world.client.sent.back(), "\u0141\u00F3d\u017A \u00A5");
    world.client.transcript = "ESP from \u0141ukasz: \u0142\u0105ka\r\n";
    world.client.DapiGetAllText("lexitile");
    EXPECT_EQ(card->WorldsAwayText, "ESP from \u0141ukasz: \u0142\u0105ka\r\n");

    // The next run asks for UTF-8 again before anything is said.
    world.client.utf8 = false;
    fresh();
    EXPECT_EQ(card->language, &LanguageOf("pl"));
    EXPECT_TRUE(world.client.utf8);

    EXPECT_EQ(world.client.playersPage, LegacyCodePage::Windows1250);
}

// A world that can carry UTF-8 carries it in every language, so players' names keep their
// letters (Łukasz in a German round); one that knows Windows-1252 only still plays every
// language whose letters it holds. Players who send neither are read in the language's code
// page.
TEST_F(LanguageChoiceTest, NamesKeepTheirLettersInEveryLanguage) {
    const std::vector<std::string> german = {"stra\u00DFeno"};
    LanguageClick(*card, world.ports, LanguageOf("de"), &german);
    EXPECT_EQ(card->language, &LanguageOf("de"));
    EXPECT_FALSE(world.client.utf8);
    EXPECT_EQ(world.client.playersPage, LegacyCodePage::Windows1252);
    std::string said = "Stra\u00DFe";
    SayInWorld(*card, world.ports, said);
    EXPECT_EQ(world.client.sent.back(),
              "Stra\xDF"
              "e");

    world.client.carriesUtf8 = true;
    fresh();
    EXPECT_EQ(card->language, &LanguageOf("de"));
    EXPECT_TRUE(world.client.utf8);
    SayInWorld(*card, world.ports, said);
    EXPECT_EQ(world.client.sent.back(), "Stra\u00DFe");
    world.client.transcript = "ESP from \u0141ukasz: stra\u00DFe\r\n";
    world.client.DapiGetAllText("lexitile");
    EXPECT_EQ(card->WorldsAwayText, "ESP from \u0141ukasz: stra\u00DFe\r\n");
    const std::vector<std::string> polish = {"\u0142\u00F3dkamisz"};
    LanguageClick(*card, world.ports, LanguageOf("pl"), &polish);
    EXPECT_EQ(card->language, &LanguageOf("pl"));
    EXPECT_EQ(world.client.playersPage, LegacyCodePage::Windows1250);
    const std::vector<std::string> french = {"abandonne"};
    LanguageClick(*card, world.ports, LanguageOf("fr"), &french);
    EXPECT_EQ(card->language, &LanguageOf("fr"));
    EXPECT_TRUE(world.client.utf8);
    EXPECT_EQ(world.client.playersPage, LegacyCodePage::Windows1252);
}

namespace {

// A word chosen before a language switch is never played in the new language: the choice
// and the grid are cleared, so Show Word has nothing to show.
struct SwitchCase {
    const char* name;
    const char* from;
    const char* word;  // chosen in the first language
    const char* to;
    const char* other;  // the second language's list
};

class ChosenBeforeASwitch : public LanguageChoiceTest,
                            public testing::WithParamInterface<SwitchCase> {};

TEST_P(ChosenBeforeASwitch, IsNeverPlayed) {
    const SwitchCase& c = GetParam();
    world.client.carriesUtf8 = true;
    const std::vector<std::string> first = {c.word};
    LanguageClick(*card, world.ports, LanguageOf(c.from), &first);
    ASSERT_EQ(card->language, &LanguageOf(c.from));
    card->WordList.setSelectedIndex(0);
    WordListClick(*card, world.ports);
    ASSERT_FALSE(card->ThisWord.empty());
    ASSERT_FALSE(card->letter[4].caption.empty());

    const std::vector<std::string> second = {c.other};
    LanguageClick(*card, world.ports, LanguageOf(c.to), *c.other ? &second : nullptr);
    ASSERT_EQ(card->language, &LanguageOf(c.to));
    EXPECT_EQ(card->ThisWord, "");
    for (const LabelState& cell : card->letter)
        EXPECT_EQ(cell.caption, "");
    EXPECT_EQ(card->richnessText, "");
    world.client.sent.clear();
    ShowWordClick(*card, world.ports);
    EXPECT_NE(card->RoundInProgress, 1);
    EXPECT_THAT(world.client.sent, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , ChosenBeforeASwitch,
    testing::Values(SwitchCase{"PolishThenFrench", "pl", "\u017C\u0142opniesz", "fr", "abandonne"},
                    SwitchCase{"GermanThenEnglish", "de", "abendr\u00F6te", "en_US", ""},
                    SwitchCase{"FrenchListMadeAgain", "fr", "abandonne", "fr", "dechaumer"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Each language lists its words in its own alphabet's order, on the card and in its file;
// English keeps the game's order.
struct OrderCase {
    const char* name;
    const char* language;
    std::vector<std::string> made;
    std::vector<std::string> listed;
};

class ListOrder : public LanguageChoiceTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(ListOrder, IsTheLanguagesOwn) {
    const OrderCase& c = GetParam();
    world.client.carriesUtf8 = true;
    LanguageClick(*card, world.ports, LanguageOf(c.language), &c.made);
    ASSERT_EQ(card->language, &LanguageOf(c.language));
    EXPECT_EQ(card->WordList.items(), c.listed);
    // A word added later takes its place in the same order: after the first.
    EXPECT_EQ(card->WordList.add(c.listed.front() + "a"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    , ListOrder,
    testing::Values(OrderCase{"Polish",
                              "pl",
                              {"\u017C\u0142opniesz", "\u015Blizgn\u0119\u0142a", "zgrzytami",
                               "\u0142azienkom", "lutowania"},
                              {"lutowania", "\u0142azienkom", "\u015Blizgn\u0119\u0142a",
                               "zgrzytami", "\u017C\u0142opniesz"}},
                    OrderCase{"German",
                              "de",
                              {"tresorbau", "\u00F6lflecken", "abendr\u00F6te", "oberarmen"},
                              {"abendr\u00F6te", "oberarmen", "\u00F6lflecken", "tresorbau"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
