/*
 * Checks the card state that start-up helpers set up. BuildTables fills the number words, the
 * spelling test words, the alphabet, the time-limit choices and an empty ban list. ShowttClick and
 * HidettClick switch the two tooltip items and fill or blank the tooltip map. OntopClick switches
 * the stay-on-top item on and off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/shell/Tables.h"
#include "core/shell/Tooltips.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;

TEST(BuildTables, FillsTheSharedTables) {
    test::TempFolder work;
    test::FakeWorld world;
    Card card;
    // The card's working folder is a fresh temporary folder, so the build runs in a folder that
    // belongs only to this test.
    card.workingDir = work.path();
    BuildTables(card, world.ports);
    const std::pair<int, const char*> words[] = {
        {1, "One"},    {13, "Thirteen"},   {20, "Twenty"},      {21, "Twenty One"},
        {40, "Forty"}, {59, "Fifty Nine"}, {99, "Ninety Nine"}, {100, "One Hundred"}};
    for (const auto& [n, w] : words)
        EXPECT_EQ(card.NumberWords[n], w) << n;
    // Every index from 1 to 100 must have a word, not only the sampled ones; index 0 is not
    // checked.
    for (int n = 1; n <= 100; ++n)
        EXPECT_FALSE(card.NumberWords[n].empty()) << n;
    EXPECT_EQ(card.SpellTestWords[1], "Colour");
    EXPECT_EQ(card.SpellTestWords[10], "Enrollment");
    EXPECT_EQ(card.SpellTestWords[20], "Jewelry");
    ASSERT_EQ(card.Alphabet.size(), 52u);
    EXPECT_EQ(card.Alphabet.front(), "A");
    // Capitals fill indexes 0 to 25 and lower case starts at 26, so index 26 holds "a".
    EXPECT_EQ(card.Alphabet[26], "a");
    EXPECT_THAT(card.TimeLimitChoices,
                testing::ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
    EXPECT_EQ(card.Banned.count(), 0);
}

TEST(Tooltips, ExactlyOneOfTheTwoItemsIsCheckedWhateverIsChosen) {
    Card card;
    ShowttClick(card);
    // A second click on the item that is already chosen must leave it checked rather than switch
    // it off.
    ShowttClick(card);
    EXPECT_TRUE(card.showtt);
    EXPECT_FALSE(card.hidett);
    EXPECT_EQ(card.tooltips["letter(5)"],
              "These are the jumbled letters of the word for this round.");
    EXPECT_EQ(card.tooltips["RandomWord"],
              "Click as often as you liske to select a random word form the list");
    // The TimeLimit and MinsAllowed controls must share one text.
    EXPECT_EQ(card.tooltips["TimeLimit"], card.tooltips["MinsAllowed"]);
    EXPECT_EQ(card.tooltips.size(), 24u);

    HidettClick(card);
    const auto revision = card.tooltipRevision;
    HidettClick(card);
    // The revision still grows when the tooltips are already blank, so a repeated hide counts as a
    // change.
    EXPECT_GT(card.tooltipRevision, revision);  // cleared again
    EXPECT_FALSE(card.showtt);
    EXPECT_TRUE(card.hidett);
    for (const auto& [control, text] : card.tooltips)
        EXPECT_EQ(text, "") << control;
}

TEST(StayOnTop, TwoClicksFromTheStartStateLeaveItChecked) {
    Card card;
    // From the card's default state one click turns the item on, and each further click flips it,
    // so two more clicks bring it back to checked.
    OntopClick(card);  // start-up's click
    EXPECT_TRUE(card.ontop);
    OntopClick(card);
    OntopClick(card);
    EXPECT_TRUE(card.ontop);
}
