// The host's house lists read from the working folder: junk told once and left out, a hand
// edit read again, a file that cannot be read told and the other list still used.
#include "core/wordlists/HouseLists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

class HouseLists : public testing::Test {
protected:
    void SetUp() override { card.workingDir = work.path(); }

    test::TempFolder work;
    test::FakeWorld world;
    Card card;
};

TEST_F(HouseLists, JunkIsToldOnceAndTheRestUsed) {
    work.write(kAcceptedWordsFile, "  Gov \r\ncaf\xC3\xA9\r\n\r\n2nd\r\nab\r\n" +
                                       std::string(2 * 1024 * 1024, 'x') + "\r\nstartling\r\n");
    work.write(kRefusedWordsFile, "govt\n");
    EXPECT_TRUE(ReadHouseLists(card, world.ports));
    EXPECT_THAT(card.house.accepted, UnorderedElementsAre("gov", "cafe", "startling"));
    EXPECT_THAT(card.house.refused, UnorderedElementsAre("govt"));
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].text,
              "acceptedwords.txt: 3 lines are not words of 3 to 9 letters; they are left out.");
    // Nothing changed: nothing read, nothing told.
    EXPECT_FALSE(ReadHouseLists(card, world.ports));
    EXPECT_EQ(world.dialogs.boxes.size(), 1u);
}

TEST_F(HouseLists, AListEditedByHandIsReadAgain) {
    work.write(kRefusedWordsFile, "gov\n");
    ReadHouseLists(card, world.ports);
    EXPECT_THAT(card.house.refused, UnorderedElementsAre("gov"));
    work.write(kRefusedWordsFile, "gov\ngovt\ntnrats\n");
    EXPECT_TRUE(ReadHouseLists(card, world.ports));
    EXPECT_THAT(card.house.refused, UnorderedElementsAre("gov", "govt", "tnrats"));
    std::filesystem::remove(work.path() / kRefusedWordsFile);
    EXPECT_TRUE(ReadHouseLists(card, world.ports));
    EXPECT_TRUE(card.house.empty());
    EXPECT_TRUE(world.dialogs.boxes.empty());
}

TEST_F(HouseLists, AListThatCannotBeReadIsToldAndTheOtherStillUsed) {
    std::filesystem::create_directory(work.path() / kAcceptedWordsFile);
    work.write(kRefusedWordsFile, "gov\n");
    ReadHouseLists(card, world.ports);
    EXPECT_TRUE(card.house.accepted.empty());
    EXPECT_THAT(card.house.refused, UnorderedElementsAre("gov"));
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_THAT(world.dialogs.boxes[0].text, HasSubstr("acceptedwords.txt could not be read"));
}

}  // namespace
