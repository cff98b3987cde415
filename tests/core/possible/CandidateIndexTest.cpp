// The candidate index against the plain rule check, word by word.
#include "core/possible/CandidateIndex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace lexitile;
using testing::ElementsAre;

namespace {

// A word and whether the STARTLING tiles allow it.
struct RuleCase {
    const char* word;
    bool fits;
};

class StartlingRules : public testing::TestWithParam<RuleCase> {};

// STARTLING in grid order: the fifth tile, T, is the middle one.
TEST_P(StartlingRules, FollowTheTileRules) {
    // Tiles are given in grid order, and fits applies the rules to a lower-case word.
    const TileSupply supply = TileSupply::FromTiles("STARTLING");
    EXPECT_EQ(supply.fits(GetParam().word), GetParam().fits) << GetParam().word;
}

// stilt is allowed because its two t use both T tiles. "at" fails even though it uses the middle
// T, so two letters are too few.
INSTANTIATE_TEST_SUITE_P(Words, StartlingRules,
                         testing::Values(RuleCase{"tart", true}, RuleCase{"startling", true},
                                         RuleCase{"tint", true},
                                         RuleCase{"tatt", false},        // three t on two tiles
                                         RuleCase{"rain", false},        // no middle letter
                                         RuleCase{"startlings", false},  // ten letters
                                         RuleCase{"at", false}, RuleCase{"sin", false},
                                         RuleCase{"stilt", true}));

// The index may visit words in any order, so they are sorted before being compared.
std::vector<std::string> fitting(const CandidateIndex& index, const char* tiles) {
    std::vector<std::string> words;
    index.forEachFitting(TileSupply::FromTiles(tiles),
                         [&](std::string_view word) { words.emplace_back(word); });
    std::sort(words.begin(), words.end());
    return words;
}

// Only all-letter words are kept, lower-cased and stored once, and only those of an allowed
// length. Words that break the rules for one set of tiles, such as tatt and rain, stay in the
// index because other tiles may allow them.
TEST(CandidateIndex, KeepsLowerCaseLettersOnlyOnceAndFindsWhatFits) {
    CandidateIndex index;
    for (const char* word : {"Tart", "tart", "TART", "rant", "don't", "café", "at", "startlings",
                             "tatt", "rain", "startling", "stint"})
        index.add(word);
    index.build();
    EXPECT_EQ(index.size(), 6u);  // tart rant tatt rain startling stint
    EXPECT_TRUE(index.contains("tart"));
    EXPECT_FALSE(index.contains("Tart"));
    // Of the six stored words, only the four that fit STARTLING are found.
    EXPECT_THAT(fitting(index, "STARTLING"), ElementsAre("rant", "startling", "stint", "tart"));
}

// Words added after a build join the index at the next, each once, beside those it held.
TEST(CandidateIndex, ABuildAgainKeepsTheWordsBeforeAndAddsTheNew) {
    CandidateIndex index;
    for (const char* word : {"tart", "rant", "stint"})
        index.add(word);
    index.build();
    for (const char* word : {"Rant", "tint", "startling", "stint"})
        index.add(word);
    index.build();
    // Rant lower-cases to rant and stint was already present, so only tint and startling are added
    // to the first three.
    EXPECT_EQ(index.size(), 5u);
    EXPECT_THAT(fitting(index, "STARTLING"),
                ElementsAre("rant", "startling", "stint", "tart", "tint"));
}

// The whole system list, against the rules applied to every word in turn.
TEST(CandidateIndex, FindsExactlyWhatAPlainScanFinds) {
    const std::filesystem::path list = "/usr/share/dict/american-english-large";
    if (!std::filesystem::exists(list))
        GTEST_SKIP() << "wamerican-large is not installed";
    CandidateIndex index;
    std::vector<std::string> all;
    std::ifstream in(list);
    // Each raw line goes both into the index and into the list for the plain scan.
    for (std::string line; std::getline(in, line);) {
        index.add(line);
        all.push_back(line);
    }
    index.build();
    ASSERT_GT(index.size(), 50000u);
    // The tile sets include a repeated letter and nine identical tiles, to exercise the letter
    // counts.
    for (const char* tiles : {"STARTLING", "AEIRSTNLD", "QUIZZESXA", "ABCDEFGHI", "EEEEEEEEE"}) {
        const TileSupply supply = TileSupply::FromTiles(tiles);
        std::vector<std::string> scanned;
        for (const std::string& word : all) {
            std::string lower = word;
            // An empty line never counts as a word, and every character is tested with TileIndex
            // before it is lower-cased.
            bool letters = !word.empty();
            for (char& c : lower) {
                letters = letters && TileIndex(c) >= 0;
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            if (letters && supply.fits(lower))
                scanned.push_back(lower);
        }
        std::sort(scanned.begin(), scanned.end());
        // Case variants collapse to one lower-case word, so the scan is de-duplicated to match the
        // index, which holds each word once.
        scanned.erase(std::unique(scanned.begin(), scanned.end()), scanned.end());
        EXPECT_EQ(fitting(index, tiles), scanned) << tiles;
    }
    // Guards against the two sides agreeing only because both found nothing.
    EXPECT_GT(fitting(index, "STARTLING").size(), 50u);
}

}  // namespace
