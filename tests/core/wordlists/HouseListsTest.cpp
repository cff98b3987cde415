// The host's house lists read from the working folder: junk told once and left out, a hand
// edit read again, a file that cannot be read told and the other list still used; and the
// card's own changes saved: a word on one list at most, the host's other lines kept, a save
// that fails leaving the file as it was.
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

// Each change edits the file's text: the host's lines stay, the word goes on one list only.
struct EditCase {
    const char* name;
    const char* before;
    const char* word;
    bool add;
    const char* after;
};

class HouseListEdits : public testing::TestWithParam<EditCase> {};

TEST_P(HouseListEdits, KeepTheHostsLines) {
    const EditCase& c = GetParam();
    EXPECT_EQ(EditedHouseList(c.before, c.word, c.add), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    , HouseListEdits,
    testing::Values(EditCase{"AddToANewList", "", "gov", true, "gov\r\n"},
                    EditCase{"AddAfterALastLineWithNoEnd", "tart\nrant", "gov", true,
                             "tart\nrant\ngov\n"},
                    EditCase{"AddWhatIsThereAlready", "# mine\r\n GOV \r\n", "gov", true,
                             "# mine\r\n GOV \r\n"},
                    EditCase{"TakeOffEverySpelling", "# mine\r\nGov\r\ntart\r\ngov\r\n", "gov",
                             false, "# mine\r\ntart\r\n"},
                    EditCase{"TakeOffWhatIsNotThere", "tart", "gov", false, "tart"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HouseLists, AWordSavedGoesOnOneListOnly) {
    work.write(kAcceptedWordsFile, "# ours\r\ngov\r\n");
    ReadHouseLists(card, world.ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);  // "# ours" is no word: told once
    // Edited by hand since it was read: the host's new word stays.
    work.write(kAcceptedWordsFile, "# ours\r\ngov\r\nyeet\r\n");
    EXPECT_EQ(SaveHouseVerdict(card, "GOV", HouseChoice::Refuse), "");
    EXPECT_EQ(work.read(kAcceptedWordsFile), "# ours\r\nyeet\r\n");
    EXPECT_EQ(work.read(kRefusedWordsFile), "gov\r\n");
    EXPECT_THAT(card.house.accepted, UnorderedElementsAre("yeet"));
    EXPECT_THAT(card.house.refused, UnorderedElementsAre("gov"));

    EXPECT_EQ(SaveHouseVerdict(card, "gov", HouseChoice::Accept), "");
    EXPECT_THAT(card.house.accepted, UnorderedElementsAre("yeet", "gov"));
    EXPECT_TRUE(card.house.refused.empty());
    EXPECT_EQ(work.read(kRefusedWordsFile), "");

    EXPECT_EQ(SaveHouseVerdict(card, "gov", HouseChoice::Neither), "");
    EXPECT_EQ(work.read(kAcceptedWordsFile), "# ours\r\nyeet\r\n");
    EXPECT_THAT(card.house.accepted, UnorderedElementsAre("yeet"));
    // Saved by the card: nothing for the next look to read again, nothing told again.
    EXPECT_FALSE(ReadHouseLists(card, world.ports));
    EXPECT_EQ(world.dialogs.boxes.size(), 1u);
}

TEST_F(HouseLists, ASaveThatFailsLeavesTheListsAsTheyWere) {
    work.write(kAcceptedWordsFile, "gov\r\n");
    std::filesystem::create_directory(work.path() / kRefusedWordsFile);
    ReadHouseLists(card, world.ports);
    EXPECT_THAT(SaveHouseVerdict(card, "gov", HouseChoice::Refuse),
                HasSubstr("refusedwords.txt could not be saved"));
    // Refusing writes the refused list first: the accepted one was not touched.
    EXPECT_EQ(work.read(kAcceptedWordsFile), "gov\r\n");
    EXPECT_THAT(card.house.accepted, UnorderedElementsAre("gov"));
    EXPECT_THAT(SaveHouseVerdict(card, "not a word", HouseChoice::Accept),
                HasSubstr("is not a word of 3 to 9 letters"));
    // Nothing left half-written beside the lists (the never-say list is written on first read).
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(work.path()))
        ++files;
    EXPECT_EQ(files, 3u);
    EXPECT_TRUE(std::filesystem::exists(work.path() / kNeverSayFile));
}

}  // namespace
