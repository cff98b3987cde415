// Which entries of a hand-edited word list the game can play, and how the host is told.
#include "core/wordlists/PlayableWords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakePorts.h"

using namespace lexitile;
using testing::IsEmpty;

namespace {

// Case does not matter, nor whether the letters spell a real word.
TEST(PlayableWords, NineLettersAToZInEitherCase) {
    for (const char* entry : {"quadratic", "Quadratic", "QUADRATIC", "abcdefghi"})
        EXPECT_TRUE(IsPlayableWord(entry)) << entry;
    // Refused: eight or ten letters, a blank or hyphen, any accented letter, a digit, a control
    // byte, a trailing carriage return, and the empty string.
    for (const char* entry :
         {"quixotic", "tenletters", "ice cream", "ice-cream", "r\u00F4tisseur", "caf\u00E9teria",
          "cafeteri4", "", "abcdefgh\x7F", "quadratic\r", "\u00E9l\u00E9phant"}) {
        EXPECT_FALSE(IsPlayableWord(entry)) << entry;
    }
}

// One case: the list put on the card and the exact text of the box, or none.
struct Told {
    std::vector<std::string> list;
    std::string text;  // empty: no box
};

TEST(PlayableWords, TheHostIsToldHowManyEntriesCannotBePlayed) {
    // The count covers every unplayable entry, and one entry and several entries have their own
    // wording.
    const std::vector<Told> cases = {
        {{"abandoner", "zygospore"}, ""},
        {{}, ""},
        {{"abandoner", "r\u00F4tisseur"},
         "1 entry of the word list is not a nine-letter word; it cannot be played"},
        {{"abandoner", "cat", "ice cream", "tenletters", "zygospore"},
         "3 entries of the word list are not nine-letter words; they cannot be played"},
    };
    for (const Told& c : cases) {
        // Each case gets a fresh world, so boxes from an earlier case are not counted.
        test::FakeWorld world;
        Card card;
        card.WordList.assign(c.list);
        TellUnplayableEntries(card, world.ports);
        if (c.text.empty()) {
            // A list with nothing unplayable, the empty list included, shows no box.
            EXPECT_THAT(world.dialogs.boxes, IsEmpty());
            continue;
        }
        // The report is a single information box under the game's title.
        ASSERT_EQ(world.dialogs.boxes.size(), 1u) << c.text;
        EXPECT_EQ(world.dialogs.boxes[0].kind, "info");
        EXPECT_EQ(world.dialogs.boxes[0].text, c.text);
        EXPECT_EQ(world.dialogs.boxes[0].title, "Lexitile");
        // Telling changes no list: the entries stay, and stay in their file.
        EXPECT_EQ(card.WordList.items().size(), c.list.size());
    }
}

}  // namespace
