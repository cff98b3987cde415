// Rating the word list: how many words a word's grids hold with each tile in the middle, the
// counts by band, and the card that cannot rate saying why.
#include "core/possible/ListRating.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/possible/PossibleWords.h"
#include "core/possible/Richness.h"
#include "engines/NuspellEngine.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;

namespace {

const char* const kAmericanLarge = "/usr/share/dict/american-english-large";
const char* const kBritishLarge = "/usr/share/dict/british-english-large";

// Spelled by STARTLING's tiles and accepted: rant, start, tart, tint, rain, starting and the
// word itself; trast is no word, latin only a name, tatt needs three Ts.
const char* const kList = "rant\nstart\ntart\ntint\ntrast\nlatin\ntatt\nrain\nstarting\n";

struct Rating : testing::Test {
    test::TempFolder folder;
    test::FakeWorld world;
    PossibleWords possible{{{folder / "list.txt"}, folder / "learnedwords.txt"}};
    Ports ports{world.dialogs, world.clock,   world.random,
                world.pump,    &world.client, &test::AmericanDictionary(),
                &possible};
    Card card;

    void SetUp() override {
        folder.write("list.txt", kList);
        ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    }
};

TEST_F(Rating, AWordsGridsAreAveragedOverItsNineTiles) {
    // The words holding each tile's letter, S T A R T L I N G: 3 6 6 6 6 1 4 5 2.
    const auto average = possible.averageWords("STARTLING", &test::AmericanDictionary());
    ASSERT_TRUE(average);
    EXPECT_DOUBLE_EQ(*average, 39 / 9.0);
    EXPECT_FALSE(possible.averageWords("startlin", &test::AmericanDictionary()));
}

// The rating with the real lists agrees with solving the nine grids one by one.
TEST(RatingWithTheSystemLists, AgreesWithSolvingEachMiddleInTurn) {
    if (!std::filesystem::exists(kAmericanLarge))
        GTEST_SKIP() << "wamerican-large is not installed";
    test::TempFolder folder;
    PossibleWords possible({{kAmericanLarge, kBritishLarge}, folder / "learnedwords.txt"});
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    NuspellEngine& speller = test::AmericanDictionary();
    for (const std::string word : {"startling", "rhythmics", "abandoned", "zucchinis"}) {
        double sum = 0;
        for (std::size_t middle = 0; middle < 9; ++middle) {
            std::string tiles = word;
            std::swap(tiles[4], tiles[middle]);
            const auto solution = possible.solve(tiles, word, &speller);
            ASSERT_TRUE(solution);
            sum += static_cast<double>(solution->words.size());
        }
        const auto average = possible.averageWords(word, &speller);
        ASSERT_TRUE(average);
        EXPECT_DOUBLE_EQ(*average, sum / 9) << word;
    }
}

TEST_F(Rating, CountsEveryEntryByBandAndLeavesTheListAlone) {
    card.WordList.assign({"startling", "Startling", "abc", "t\xC3\xA4rtlings"});
    const std::vector<std::string> before = card.WordList.items();
    const auto rating = StartRating(card, ports);
    ASSERT_TRUE(rating);
    EXPECT_EQ(rating->total(), 4u);
    int calls = 0;
    while (!rating->finished()) {
        // One entry a call when the slice is over at once.
        rating->rateSome(ports, [] { return false; });
        EXPECT_EQ(rating->done(), static_cast<std::size_t>(++calls));
    }
    ShowRating(ports, *rating);
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.dialogs.boxes[0].title, "Rate the word list");
    EXPECT_EQ(world.dialogs.boxes[0].text,
              "2 words rated by how many words their grids hold, each letter in the middle in "
              "turn:\r60 or more: 0\r30 to 59: 0\r16 to 29: 0\r15 or fewer: 2\r"
              "Not nine letters, not rated: 2\rNothing was taken off the list.");
    EXPECT_EQ(card.WordList.items(), before);
}

TEST(RatingRefused, SaysWhyAndRatesNothing) {
    test::TempFolder folder;
    test::FakeWorld world;
    PossibleWords none({{folder / "no-such-list"}, folder / "learnedwords.txt"});
    ASSERT_EQ(none.waitReady(), PossibleWords::State::NoLists);
    folder.write("list.txt", kList);
    PossibleWords some({{folder / "list.txt"}, folder / "learnedwords.txt"});
    NuspellEngine missing({.folders = {folder.path()}, .preferred = "en_US"});
    struct Case {
        PossibleWords* possible;
        SpellEngine* spell;
        std::vector<std::string> list;
        const char* told;
    };
    for (const Case& c : {
             Case{nullptr,
                  &test::AmericanDictionary(),
                  {"startling"},
                  "No word lists to count from"},
             Case{&none, &test::AmericanDictionary(), {"startling"}, "No word lists to count from"},
             Case{&some, &missing, {"startling"}, "No spell checker to count with"},
             Case{&some, nullptr, {"startling"}, "No spell checker to count with"},
             Case{
                 &some, &test::AmericanDictionary(), {}, "There are no words on the list to rate."},
         }) {
        world.dialogs.boxes.clear();
        Ports ports{world.dialogs, world.clock, world.random, world.pump,
                    nullptr,       c.spell,     c.possible};
        Card card;
        card.WordList.assign(c.list);
        EXPECT_FALSE(StartRating(card, ports));
        ASSERT_EQ(world.dialogs.boxes.size(), 1u);
        EXPECT_EQ(world.dialogs.boxes[0].text, c.told);
    }
}

}  // namespace
