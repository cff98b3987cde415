/*
 * Checks that the Corvane page button, once the world link is started, sends exactly two lines to
 * the world and opens no dialog box. The first line is a banner with the card's name and version
 * between marker characters, and the second is the download line ending in kHomePage.
 */
#include "core/shell/CorvanePage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/shell/Addresses.h"
#include "core/worldlink/Global.h"
#include "support/FakePorts.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

TEST(CorvanePage, SpeaksTheCardsNameAndWhereToGetIt) {
    test::FakeWorld world;
    Card card;
    StartWorldLink(card, world.ports);
    CvpageClick(card, world.ports);
    EXPECT_THAT(world.client.sent,
                ElementsAre("\xA5\xA5\xA5 Corvane Lexitile Version 1.0 \xA5\xA5\xA5",
                            std::string("This host program may be downloaded from Corvane's "
                                        "Home Page at ") +
                                kHomePage));
    EXPECT_TRUE(world.dialogs.boxes.empty());
}

}  // namespace
