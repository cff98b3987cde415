/*
 * Tests the ban and un-ban flow of the ban panel, the saving of the banned list across restarts,
 * and what a ban does to a round in progress. A test::FakeWorld stands in for the outside world:
 * tests queue answers for yes/no boxes in world.dialogs, and everything sent to chat collects in
 * world.client.sent as code page 1252 bytes. A click on a selected name asks one question, and
 * only a Yes moves the name between MasterAvyList and Banned. The file tests restart a Card on the
 * same working folder through StartUp and ShutDown, so each start reads what the last one left.
 * The round tests feed a chat transcript to GrabAnswers and CheckAnswers and check that a banned
 * avatar's answers score nothing, whether the ban comes before or after they were captured.
 */
#include "core/game/RoundEnd.h"
#include "core/players/BanList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/game/ShutDown.h"
#include "core/game/StartUp.h"
#include "core/players/BanPanel.h"
#include "core/rounds/AnswerCapture.h"
#include "core/rounds/CheckAnswers.h"
#include "core/shell/Tables.h"
#include "core/spelling/SpellEngine.h"
#include "core/text/CodePage.h"
#include "core/worldlink/Global.h"
#include "support/CaseName.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

namespace {

using test::PrintTo;

// Titles the yes/no boxes must carry when banning and un-banning.
const char* const kBanTitle = "Ban a Player";
const char* const kUnbanTitle = "Un-Ban a Player";

// The exact confirmation text for a ban, with the selected name spliced in.
std::string banQuestion(const std::string& name) {
    return "This ban will last until you 'un-ban' the player or clear the banned list. Do you "
           "really want to ban " +
           name + " from the game?";
}

// The chat line expected once a ban takes effect, compared after conversion to UTF-8.
std::string bannedLine(const std::string& name) {
    return name + " has been banned from the game. All answers from that avatar will be ignored.";
}

// SetUp starts the world link and then opens the panel with BanClick, so each test begins with
// AvyListPic shown and can check whether a click closes it.
class BanList : public testing::Test {
protected:
    void SetUp() override {
        StartWorldLink(card, world.ports);
        BanClick(card);
    }
    // Converts each chat message from code page 1252 to UTF-8 so that it can be compared with the
    // UTF-8 literals in the cases.
    Texts spoken() const {
        Texts texts;
        for (const std::string& bytes : world.client.sent)
            texts.push_back(Cp1252ToUtf8(bytes));
        return texts;
    }

    test::FakeWorld world;
    Card card;
};

// A click on a name of either list, answered Yes or No.
struct AnswerCase {
    const char* name;
    void (*click)(Card&, Ports&);
    // Member pointer to the list whose selection the case sets; index 1 then picks Bob on the
    // roster or Eve on the banned list.
    WorkingList Card::*clicked;
    bool yes;
    // The expected contents of both lists after the answer, and the chat lines expected, all as
    // UTF-8.
    Texts rosterAfter;
    Texts bannedAfter;
    Texts spoken;
    std::string question;
    std::string title;
};

class BanListAnswer : public BanList, public testing::WithParamInterface<AnswerCase> {};

TEST_P(BanListAnswer, OnlyYesActsAndThePanelStaysOpen) {
    const AnswerCase& c = GetParam();
    card.MasterAvyList.assign({"Ann", "Bob", "Cy"});
    card.Banned.assign({"Dan", "Eve"});
    (card.*c.clicked).setSelectedIndex(1);
    // The fake dialog hands this queued answer to the first yes/no box shown.
    world.dialogs.answers.push_back(c.yes);
    c.click(card, world.ports);

    // Exactly one box must be shown, whichever answer is given.
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].kind, "yesno");
    EXPECT_EQ(world.dialogs.boxes[0].text, c.question);
    EXPECT_EQ(world.dialogs.boxes[0].title, c.title);
    EXPECT_EQ(card.MasterAvyList.items(), c.rosterAfter);
    EXPECT_EQ(card.Banned.items(), c.bannedAfter);
    EXPECT_EQ(spoken(), c.spoken);
    // The panel must stay open after either answer, so the host can ban or un-ban several names in
    // turn.
    EXPECT_TRUE(card.AvyListPic.visible);
}

// A Yes to a ban moves Bob to the banned list, ahead of Dan, and announces it. A Yes to an un-ban
// only drops Eve and says nothing. A No changes nothing and says nothing.
INSTANTIATE_TEST_SUITE_P(
    , BanListAnswer,
    testing::Values(AnswerCase{"BanYes",
                               &MasterAvyListClick,
                               &Card::MasterAvyList,
                               true,
                               {"Ann", "Cy"},
                               {"Bob", "Dan", "Eve"},
                               {bannedLine("Bob")},
                               banQuestion("Bob"),
                               kBanTitle},
                    AnswerCase{"BanNo",
                               &MasterAvyListClick,
                               &Card::MasterAvyList,
                               false,
                               {"Ann", "Bob", "Cy"},
                               {"Dan", "Eve"},
                               {},
                               banQuestion("Bob"),
                               kBanTitle},
                    AnswerCase{"UnbanYes",
                               &BannedClick,
                               &Card::Banned,
                               true,
                               {"Ann", "Bob", "Cy"},
                               {"Dan"},
                               {},
                               "This will 'un-ban' the player. Do you really want to un-ban Eve?",
                               kUnbanTitle},
                    AnswerCase{"UnbanNo",
                               &BannedClick,
                               &Card::Banned,
                               false,
                               {"Ann", "Bob", "Cy"},
                               {"Dan", "Eve"},
                               {},
                               "This will 'un-ban' the player. Do you really want to un-ban Eve?",
                               kUnbanTitle}),
    [](const auto& info) { return info.param.name; });

// An un-banned name leaves the banned list but is not added back to an empty roster, and nothing
// is spoken.
TEST_F(BanList, UnbanningDoesNotPutTheNameBackOnTheRoster) {
    card.Banned.assign({"Ann"});
    card.Banned.setSelectedIndex(0);
    world.dialogs.answers.push_back(true);
    BannedClick(card, world.ports);
    EXPECT_THAT(card.Banned.items(), IsEmpty());
    EXPECT_THAT(card.MasterAvyList.items(), IsEmpty());
    EXPECT_THAT(world.client.sent, IsEmpty());
}

// A click on an empty list closes the panel; a list with nothing chosen in it asks nothing
// (there is no name to ban).
TEST_F(BanList, AnEmptyListClosesThePanelAndNoChoiceAsksNothing) {
    // The panel is reopened before each click, because a click on an empty list closes it.
    for (auto click : {&MasterAvyListClick, &BannedClick}) {
        BanClick(card);
        click(card, world.ports);
        EXPECT_FALSE(card.AvyListPic.visible);
    }
    // Each list now holds a name, but neither has a selection, so neither click may ask a question
    // or change either list.
    card.MasterAvyList.assign({"Ann"});
    card.Banned.assign({"Bob"});
    BanClick(card);
    for (auto click : {&MasterAvyListClick, &BannedClick})
        click(card, world.ports);
    EXPECT_TRUE(world.dialogs.boxes.empty());
    EXPECT_THAT(card.MasterAvyList.items(), ElementsAre("Ann"));
    EXPECT_THAT(card.Banned.items(), ElementsAre("Bob"));
    EXPECT_TRUE(card.AvyListPic.visible);
    EXPECT_THAT(world.client.sent, IsEmpty());
}

// The ban list across runs of the program, in one working folder.
class BanListFile : public testing::Test {
protected:
    // Shuts the running card down, if any, and starts the next.
    void start() {
        // The first call has no card yet; each later call shuts the current card down and expects
        // ShutDown to return an empty result.
        if (card) {
            EXPECT_TRUE(ShutDown(*card, world.ports).empty());
        }
        // A fresh card points at the same two folders, so the banned list saved by the last card
        // is what this one loads.
        card = std::make_unique<Card>();
        card->workingDir = work.path();
        card->settingsDir = settings.path().string();
        StartUp(*card, world.ports);
    }

    test::TempFolder work;
    test::TempFolder settings;
    test::FakeWorld world;
    std::unique_ptr<Card> card;
};

// A name containing a comma must be saved so that it is read back as one name, not split into two
// at the comma.
TEST_F(BanListFile, ANameWithACommaComesBackAsOneName) {
    start();
    card->MasterAvyList.assign({"Ann", "Smith, J"});
    card->MasterAvyList.setSelectedIndex(1);
    world.dialogs.answers.push_back(true);
    MasterAvyListClick(*card, world.ports);
    start();
    EXPECT_THAT(card->Banned.items(), ElementsAre("Smith, J"));
}

TEST_F(BanListFile, FieldsOfALineAreNamesAndABlankLineIsNone) {
    // A hand-written banned file is still split at commas, and surrounding spaces are dropped. A
    // line holding only spaces yields no name.
    work.write("ltbanned.txt", "Bob, Carol\r\n   \r\n");
    start();
    EXPECT_THAT(card->Banned.items(), ElementsAre("Bob", "Carol"));
}

// Clearing empties the list at once, asks nothing and says nothing, and the cleared state survives
// a restart.
TEST_F(BanListFile, ClearingLeavesNobodyBannedAfterARestart) {
    work.write("ltbanned.txt", "Bob\r\n");
    start();
    ASSERT_THAT(card->Banned.items(), ElementsAre("Bob"));
    ClearBannedClick(*card);
    EXPECT_THAT(card->Banned.items(), IsEmpty());
    EXPECT_THAT(world.client.sent, IsEmpty());
    EXPECT_TRUE(world.dialogs.boxes.empty());
    start();
    EXPECT_THAT(card->Banned.items(), IsEmpty());
}

// Every word is a word: the round's outcome then hangs on the ban alone.
class EveryWordSpelled : public SpellEngine {
public:
    // Both load and check always succeed, so no answer is rejected for its spelling.
    bool load() override { return true; }
    bool check(std::string_view) override { return true; }
};

// A round of "DICTATORS" (middle tile A) in which Ann, known from an earlier round, answers
// in both spellings of the ESP line and Anna once. Ann is banned before the first capture or
// between two captures; either way only Anna plays.
struct RoundCase {
    const char* name;
    // True bans Ann before the first GrabAnswers, and false bans her between the two captures.
    bool banFirst;
};

class BanDuringARound : public testing::TestWithParam<RoundCase> {
protected:
    // BuildTables uses the plain world ports, while the world link and every later call use
    // `ports`, which carries the spell engine above. RoundMarker matches Banner, and the host is
    // Corvane, so the chat lines below are read as a round in progress.
    void SetUp() override {
        card.workingDir = folder.path();
        BuildTables(card, world.ports);
        StartWorldLink(card, ports);
        card.Banner = MakeBanner();
        card.RoundMarker = card.Banner;
        card.Host = "Corvane";
        const std::string word = "DICTATORS";
        card.ThisWord = word;
        // Each letter tile takes one character of DICTATORS as its caption, up to the number of
        // tiles the card has.
        for (std::size_t i = 0; i < card.letter.size(); ++i)
            card.letter[i].caption = word.substr(i, 1);
        card.RoundNumber = 2;
        card.RoundInProgress = 1;
        card.MasterAvyList.assign({"Ann"});
    }
    // Replaces the whole transcript: the host's banner line first, then each line, every one
    // ending in CRLF, encoded as code page 1252 the way the client supplies it.
    void chat(const Texts& lines) {
        std::string text = "Corvane: " + card.Banner + "\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        world.client.transcript = Utf8ToCp1252(text);
    }
    // Index 0 must be Ann when this runs, both before and after Anna's answers have been captured.
    void banAnn() {
        BanClick(card);
        card.MasterAvyList.setSelectedIndex(0);
        world.dialogs.answers.push_back(true);
        MasterAvyListClick(card, ports);
    }

    test::TempFolder folder;
    test::FakeWorld world;
    EveryWordSpelled spell;
    Ports ports{world.dialogs, world.clock, world.random, world.pump, &world.client, &spell};
    Card card;
};

TEST_P(BanDuringARound, AnnsAnswersCountForNothingButAnnasDo) {
    // Ann answers twice, once with a space before the colon, and Anna answers once. All three
    // answers are cat.
    chat({"ESP from Ann: cat", "ESP from Ann : cat", "ESP from Anna: cat"});
    if (GetParam().banFirst) {
        banAnn();
        GrabAnswers(card, ports);
        // With Ann already banned, only Anna's answer is captured.
        EXPECT_THAT(card.ESPList.items(), ElementsAre("Anna: cat"));
    } else {
        GrabAnswers(card, ports);
        // Without the ban, all three answers are captured, so the ban that follows must drop Ann's
        // answers from the list.
        EXPECT_EQ(card.ESPList.count(), 3);
        banAnn();
    }
    // The second capture repeats the first three lines and adds a new word from Ann, which must be
    // ignored as well.
    chat({"ESP from Ann: cat", "ESP from Ann : cat", "ESP from Anna: cat", "ESP from Ann: act"});
    GrabAnswers(card, ports);
    CheckAnswers(card, ports);

    // Ann ends up only on the banned list, and Anna's single cat scores 3. The total score is
    // written as a six-digit zero-padded number, a colon and the name.
    EXPECT_THAT(card.Banned.items(), ElementsAre("Ann"));
    EXPECT_THAT(card.AvyList.items(), ElementsAre("Anna"));
    EXPECT_THAT(card.MasterAvyList.items(), ElementsAre("Anna"));
    EXPECT_THAT(card.RoundScore.items(), ElementsAre("Anna: 3"));
    EXPECT_THAT(card.TotalScore.items(), ElementsAre("000003:Anna"));
    EXPECT_THAT(world.client.sent, testing::Contains(bannedLine("Ann")));
}

INSTANTIATE_TEST_SUITE_P(, BanDuringARound,
                         testing::Values(RoundCase{"BannedBeforeTheFirstCapture", true},
                                         RoundCase{"BannedAfterHerAnswersWereCaptured", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
