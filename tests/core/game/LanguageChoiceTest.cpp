// Options > Language between rounds: each language plays its own word list, nothing the host
// added to the other is lost, the engines follow, and the choice lasts to the next run.
#include "core/game/LanguageChoice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game/StartUp.h"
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
    // In the list's order, which is Windows-1252's: Ä after the plain letters.
    EXPECT_THAT(card->WordList.items(), ElementsAre("stra\u00DFeno", "\u00E4rztinnen"));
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

    const std::vector<std::string> german = {"stra\u00DFeno"};
    LanguageClick(*card, world.ports, LanguageOf("de"), &german);
    EXPECT_EQ(card->language, &LanguageOf("de"));
    EXPECT_FALSE(world.client.utf8);
    said = "Stra\u00DFe";
    SayInWorld(*card, world.ports, said);
    EXPECT_EQ(world.client.sent.back(),
              "Stra\xDF"
              "e");
}
