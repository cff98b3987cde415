/*
 * Tests that queued text reaches the world in pieces of at most 249 characters, cut at a space
 * where one allows it, and that the rejected-word and accepted-word reports queue a heading
 * followed by an upper-cased list. Each test fills card.WAOutput or a word list on a Card. It then
 * runs a flush or a report click against a FakeWorld and compares what the fake client recorded as
 * sent, decoded from Windows-1252. The queue must be empty afterwards.
 */
#include "core/rounds/OutputQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/text/CodePage.h"
#include "core/worldlink/Global.h"
#include "support/FakePorts.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Texts = std::vector<std::string>;

namespace {

class Output : public testing::Test {
protected:
    // Only the world link is started: nothing here reads the tables or a working folder.
    void SetUp() override { StartWorldLink(card, world.ports); }
    // What the world heard, back in UTF-8.
    Texts spoken() const {
        // Unlike the round-start fixture, this leaves world.client.sent as it is, so the raw bytes
        // can still be checked after a call.
        Texts out;
        for (const auto& bytes : world.client.sent)
            out.push_back(Cp1252ToUtf8(bytes));
        return out;
    }
    test::FakeWorld world;
    Card card;
};

// Builds runs of multi-byte letters: 300 "é" are 600 UTF-8 bytes but 300 characters, which is what
// the cutting must count.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// " W000 W001 ..." as a word-list report builds it: five characters a word.
std::string words(int from, int to, bool leadingSpace) {
    std::string out;
    for (int i = from; i < to; ++i) {
        if (leadingSpace || i > from)
            out += ' ';
        out += "W" + std::to_string(1000 + i).substr(1);
    }
    return out;
}

// queued is added to WAOutput in order; pieces is every line the world must hear, in order.
struct CutCase {
    const char* name;
    Texts queued;
    Texts pieces;
};

// Printing only the name keeps failure messages readable instead of dumping long runs of repeated
// letters.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class OutputCut : public Output, public testing::WithParamInterface<CutCase> {};

TEST_P(OutputCut, SpeaksEveryTextInOrderInPiecesBelow250Characters) {
    for (const auto& text : GetParam().queued)
        card.WAOutput.add(text);
    FlushWAOutput(card, world.ports);
    EXPECT_THAT(spoken(), ElementsAreArray(GetParam().pieces));
    EXPECT_EQ(card.WAOutput.count(), 0);
}

// 249 characters with a space at each end, right at the limit: it must go out untouched, edge
// spaces included.
const std::string k249 = " " + std::string(247, 'x') + " ";
const std::string kAccented300 = repeat("é", 300);

// Worked cuts: SpaceAt240 has 239+1+10 = 250 characters, one over, so it splits at the space and
// drops it. LeadingSpaces has 10+120+1+120 = 251 characters, so it splits at the inner space and
// the leading spaces vanish from the first piece. A word of 300 letters with no space is cut hard
// at 249.
INSTANTIATE_TEST_SUITE_P(
    OutputCases, OutputCut,
    testing::Values(
        CutCase{"Exactly249KeepsItsSpaces", {k249}, {k249}},
        CutCase{"SpaceAt240",
                {std::string(239, 'a') + " " + std::string(10, 'b')},
                {std::string(239, 'a'), std::string(10, 'b')}},
        CutCase{"WordListOf400", {words(0, 80, true)}, {words(0, 50, false), words(50, 80, false)}},
        CutCase{"NoSpaceCutAt249",
                {std::string(300, 'z')},
                {std::string(249, 'z'), std::string(51, 'z')}},
        CutCase{"NoSpaceTwice",
                {std::string(600, 'z')},
                {std::string(249, 'z'), std::string(249, 'z'), std::string(102, 'z')}},
        CutCase{"LongWordAmongShortOnes",
                {"cat " + std::string(300, 'z') + " dog"},
                {"cat", std::string(249, 'z'), std::string(51, 'z') + " dog"}},
        CutCase{"CharactersNotBytes",
                {repeat("é", 249), kAccented300},
                {repeat("é", 249), repeat("é", 249), repeat("é", 51)}},
        CutCase{"LeadingSpacesCountTowardTheLimit",
                {std::string(10, ' ') + std::string(120, 'a') + " " + std::string(120, 'b')},
                {std::string(120, 'a'), std::string(120, 'b')}},
        CutCase{"BlankTextsSayNothing", {"", "   "}, {}},
        CutCase{"LongBlankTextsSayNothing", {std::string(300, ' '), std::string(260, '\t')}, {}},
        CutCase{"OrderKept",
                {"first", std::string(300, 'z'), "last "},
                {"first", std::string(249, 'z'), std::string(51, 'z'), "last "}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each "é" is one byte in Windows-1252, so 300 characters go out as pieces of 249 and 51 bytes.
TEST_F(Output, PiecesReachTheWorldAsWindows1252Bytes) {
    card.WAOutput.add(kAccented300);
    FlushWAOutput(card, world.ports);
    EXPECT_THAT(world.client.sent, ElementsAre(std::string(249, '\xE9'), std::string(51, '\xE9')));
}

struct ReportCase {
    const char* name;
    Texts rejected;
    Texts misspelled;
    Texts spoken;
};

const char* const kRules =
    "The following words were rejected because they did not meet the rules ...";
const char* const kSpelling = "The following words were rejected by the spell checker ...";

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportRejected : public Output, public testing::WithParamInterface<ReportCase> {};

// Each non-empty list follows its own heading, sorted and upper-cased, with a leading space. A
// list that is empty drops its heading too.
TEST_P(ReportRejected, SpeaksEachListAfterItsHeading) {
    card.RejectWords.assign(GetParam().rejected);
    card.MisSpells.assign(GetParam().misspelled);
    ShowrejClick(card, world.ports);
    EXPECT_THAT(spoken(), ElementsAreArray(GetParam().spoken));
    EXPECT_EQ(card.WAOutput.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    ReportLists, ReportRejected,
    testing::Values(ReportCase{"Both",
                               {"tatt", "at", "rain"},
                               {"zzyzx", "Qwop"},
                               {kRules, " AT RAIN TATT", kSpelling, " QWOP ZZYZX"}},
                    ReportCase{"RulesOnly", {"at"}, {}, {kRules, " AT"}},
                    ReportCase{"SpellingOnly", {}, {"café"}, {kSpelling, " CAFÉ"}},
                    ReportCase{"Neither", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the rejected report, the accepted report keeps GoodWords' order rather than sorting.
TEST_F(Output, ReportAcceptedSpeaksTheWordsInTheirOrder) {
    card.GoodWords.add("cat");
    card.GoodWords.add("abandoned");
    card.GoodWords.add("band");
    ShowgoodClick(card, world.ports);
    EXPECT_THAT(spoken(),
                ElementsAre("The following words were accepted ...", " CAT ABANDONED BAND"));
}

TEST_F(Output, ReportAcceptedWithNoWordsSpeaksNothing) {
    ShowgoodClick(card, world.ports);
    EXPECT_TRUE(world.client.sent.empty());
}

// The 80 joined words are the same 400 characters as the WordListOf400 case and are cut the same
// way, with the heading said before either piece.
TEST_F(Output, ReportWithALongListCutsTheListAndKeepsTheHeadingFirst) {
    for (int i = 0; i < 80; ++i)
        card.GoodWords.add(words(i, i + 1, false));
    ShowgoodClick(card, world.ports);
    EXPECT_THAT(spoken(), ElementsAre("The following words were accepted ...", words(0, 50, false),
                                      words(50, 80, false)));
}

}  // namespace
