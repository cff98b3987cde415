#include "core/spelling/SpellCheckText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engines/NuspellEngine.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// One real engine for the suite, loaded once as in the program; American, so the results do
// not depend on the locale of the machine running the tests.

class SpellCheckTextTest : public testing::Test {
protected:
    void SetUp() override { world.ports.spell = &test::AmericanDictionary(); }

    void check(const std::string& text) {
        card.txtSubmitted = text;
        SpellCheckText(card, world.ports);
    }

    test::FakeWorld world;
    Card card;
};

TEST_F(SpellCheckTextTest, ThreeMisspelledWordsAmongCorrectOnes) {
    check("the quick brown fox jumpd ovr a lazzy dog");
    EXPECT_THAT(card.BadSpells.items(), ElementsAre("jumpd", "lazzy", "ovr"));
    EXPECT_EQ(card.statusText, "Misspelled words found: 3");
    EXPECT_FALSE(card.busyPointer);
    EXPECT_EQ(world.pump.repaints, 1);
    EXPECT_THAT(world.dialogs.boxes, IsEmpty());
}

TEST_F(SpellCheckTextTest, CallsAccumulate) {
    check("helo world");
    check("peace on wrld");
    EXPECT_THAT(card.BadSpells.items(), ElementsAre("helo", "wrld"));
    EXPECT_EQ(card.statusText, "Misspelled words found: 2");
}

TEST_F(SpellCheckTextTest, NothingToCheckReportsTheEarlierCount) {
    for (const char* text : {"", "   ", " 42, 7.5 -- !? \r\n"}) {
        SCOPED_TRACE(text);
        Card fresh;
        fresh.BadSpells.add("earlier");
        fresh.busyPointer = true;
        fresh.txtSubmitted = text;
        SpellCheckText(fresh, world.ports);
        EXPECT_THAT(fresh.BadSpells.items(), ElementsAre("earlier"));
        EXPECT_EQ(fresh.statusText, "Misspelled words found: 1");
        EXPECT_FALSE(fresh.busyPointer);
    }
}

// Every occurrence counts, each as written.
TEST_F(SpellCheckTextTest, KeepsEachMisspellingAsWritten) {
    check("Wrold wrold WROLD wrold");
    EXPECT_THAT(card.BadSpells.items(), ElementsAre("WROLD", "Wrold", "wrold", "wrold"));
    EXPECT_EQ(card.statusText, "Misspelled words found: 4");
}

TEST_F(SpellCheckTextTest, CapitalisedAndCapitalWordsOfTheDictionaryPass) {
    check("Color Theater ENROLLMENT Hello cOLOR");
    EXPECT_THAT(card.BadSpells.items(), ElementsAre("cOLOR"));
}

struct Unreachable {
    const char* name;
    bool emptyFolder;  // false: no engine at all
};

class SpellCheckTextUnreachable : public testing::TestWithParam<Unreachable> {};

TEST_P(SpellCheckTextUnreachable, ReportsTheFailureAndKeepsTheList) {
    test::TempFolder empty;
    NuspellEngine engine({.folders = {empty.path()}, .preferred = "en_US"});
    test::FakeWorld world;
    world.ports.spell = GetParam().emptyFolder ? &engine : nullptr;
    Card card;
    card.BadSpells.add("kept");
    card.txtSubmitted = "some wrods here";
    SpellCheckText(card, world.ports);
    EXPECT_EQ(card.statusText, "Error launching spell checker utility");
    EXPECT_FALSE(card.busyPointer);
    EXPECT_THAT(card.BadSpells.items(), ElementsAre("kept"));
    EXPECT_THAT(world.dialogs.boxes, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, SpellCheckTextUnreachable,
                         testing::Values(Unreachable{"NoDictionary", true},
                                         Unreachable{"NoEngine", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Split {
    const char* text;
    std::vector<std::string> flagged;
};

void PrintTo(const Split& split, std::ostream* out) {
    *out << '"' << split.text << '"';
}

class SpellCheckTextSplit : public testing::TestWithParam<Split> {};

// Made-up words show where the text was cut: a wrong cut flags a different piece.
TEST_P(SpellCheckTextSplit, SplitsAsAWordProcessorDoes) {
    test::FakeWorld world;
    world.ports.spell = &test::AmericanDictionary();
    Card card;
    card.txtSubmitted = GetParam().text;
    SpellCheckText(card, world.ports);
    EXPECT_THAT(card.BadSpells.items(), ElementsAreArray(GetParam().flagged));
}

INSTANTIATE_TEST_SUITE_P(
    , SpellCheckTextSplit,
    testing::Values(
        // letters beyond ASCII belong to the word, precomposed or with a combining accent
        Split{"a rôtisseur", {"rôtisseur"}}, Split{"ro\u0302tisseur", {"ro\u0302tisseur"}},
        Split{"Zqxé", {"Zqxé"}},
        // an apostrophe inside a word is part of it; around it, it is a quote mark
        Split{"don't qzxv's", {"qzxv's"}}, Split{"qzxv\u2019s", {"qzxv\u2019s"}},
        Split{"'qzxv' \u2018vbnq\u2019", {"qzxv", "vbnq"}}, Split{"qzxv''vbnq", {"qzxv", "vbnq"}},
        Split{"qzxv'", {"qzxv"}},
        // a word holding a digit is not checked
        Split{"10th 3rd qzx123 x2y 80's 42", {}}, Split{"10th-floor qzxv", {"qzxv"}},
        // punctuation, blanks, symbols and malformed bytes separate words
        Split{"qzx-vbn", {"qzx", "vbn"}}, Split{"qzx.vbn,xcv;qwp", {"qwp", "qzx", "vbn", "xcv"}},
        Split{"hello\tqzx\r\nvbn_xcv", {"qzx", "vbn", "xcv"}},
        Split{"qzx\u00A0vbn\u2014xcv\u20ACqwp", {"qwp", "qzx", "vbn", "xcv"}},
        Split{"\u201Cqzx\u201D \u00ABvbn\u00BB", {"qzx", "vbn"}},
        // malformed UTF-8: stray, cut-short, overlong ("A"), surrogate, beyond Unicode
        Split{"qzx\xFFvbn\xE2\x80xcv \xC3", {"qzx", "vbn", "xcv"}},
        Split{"qzx\xC1\x81vbn", {"qzx", "vbn"}}, Split{"qzx\xED\xA0\x80vbn", {"qzx", "vbn"}},
        Split{"qzx\xF4\x90\x80\x80vbn", {"qzx", "vbn"}}));

// A stand-in engine that records what it is asked, for what the real one cannot show: which
// pieces of text it is given (it also accepts "10th"), and what the host sees meanwhile.
class RecordingEngine : public SpellEngine {
public:
    bool load() override {
        if (onLoad)
            onLoad();
        return true;
    }
    bool check(std::string_view word) override {
        words.emplace_back(word);
        if (onCheck)
            onCheck(words.size());
        return false;
    }
    std::vector<std::string> words;
    std::function<void()> onLoad;
    std::function<void(std::size_t)> onCheck;
};

TEST(SpellCheckTextEngine, IsGivenOnlyWordsOfLetters) {
    RecordingEngine engine;
    test::FakeWorld world;
    world.ports.spell = &engine;
    Card card;
    card.txtSubmitted = "Don't stop: 10th-floor rôtisseur, 'quoted' x2y \u2014 ok!";
    SpellCheckText(card, world.ports);
    EXPECT_THAT(engine.words, ElementsAre("Don't", "stop", "floor", "rôtisseur", "quoted", "ok"));
}

TEST(SpellCheckTextEngine, TheHostSeesTheCheckRunning) {
    RecordingEngine engine;
    test::FakeWorld world;
    world.ports.spell = &engine;
    Card card;
    card.txtSubmitted = "ab cd";
    std::vector<std::string> seen;
    engine.onLoad = [&] {
        EXPECT_TRUE(card.busyPointer);
        EXPECT_EQ(world.pump.repaints, 1);
        seen.push_back(card.statusText);
    };
    engine.onCheck = [&](std::size_t) { seen.push_back(card.statusText); };
    SpellCheckText(card, world.ports);
    EXPECT_THAT(seen, ElementsAre("Spell Checking in process...", "Spell Checking in process...",
                                  "Misspelled words found: 1"));
    EXPECT_EQ(card.statusText, "Misspelled words found: 2");
    EXPECT_FALSE(card.busyPointer);
}

// An engine failing half-way is unreachable too; what it found before stays.
TEST(SpellCheckTextEngine, FailureHalfWayKeepsWhatWasFound) {
    RecordingEngine engine;
    engine.onCheck = [](std::size_t count) {
        if (count == 2)
            throw std::runtime_error("engine gone");
    };
    test::FakeWorld world;
    world.ports.spell = &engine;
    Card card;
    card.txtSubmitted = "ab cd ef";
    SpellCheckText(card, world.ports);
    EXPECT_THAT(card.BadSpells.items(), ElementsAre("ab"));
    EXPECT_EQ(card.statusText, "Error launching spell checker utility");
    EXPECT_FALSE(card.busyPointer);
}

}  // namespace
