/*
 * Checks that CvpageClick, after StartWorldLink, sends the framed title line to the world and then
 * a download line ending with card.homePage. With no home page set, only the title goes out, no
 * dialog appears, and one status note points the host to the setting.
 */
#include "core/worldlink/CorvanePage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/worldlink/Global.h"
#include "support/FakePorts.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

TEST(CorvanePage, SpeaksTheCardsNameAndTheHomePageTheHostSet) {
    test::FakeWorld world;
    Card card;
    card.homePage = "https://games.example.net/lexitile";
    StartWorldLink(card, world.ports);
    CvpageClick(card, world.ports);
    EXPECT_THAT(world.client.sent,
                ElementsAre("\xA5\xA5\xA5 Corvane Lexitile Version 1.0 \xA5\xA5\xA5",
                            "This host program may be downloaded from Corvane's Home Page at "
                            "https://games.example.net/lexitile"));
    EXPECT_TRUE(world.dialogs.boxes.empty());
    // statusNotes counts the notes raised for the host, and none is needed when an address was
    // given.
    EXPECT_EQ(card.statusNotes, 0);
}

// No address is invented: without one the players hear the name alone and the host is told.
TEST(CorvanePage, WithoutAHomePageNamesNoAddress) {
    test::FakeWorld world;
    Card card;
    StartWorldLink(card, world.ports);
    CvpageClick(card, world.ports);
    EXPECT_THAT(world.client.sent,
                ElementsAre("\xA5\xA5\xA5 Corvane Lexitile Version 1.0 \xA5\xA5\xA5"));
    EXPECT_EQ(card.statusNotes, 1);
    EXPECT_THAT(card.statusNote, testing::HasSubstr("Options > Home page and address"));
}

}  // namespace
