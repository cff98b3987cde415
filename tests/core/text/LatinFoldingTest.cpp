// Accented Latin letters in answers become the plain letters the game plays with.
#include "core/text/LatinFolding.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

using namespace lexitile;

namespace {

using test::PrintTo;

struct FoldCase {
    const char* name;
    std::string text;
    std::string folded;
};

class Fold : public testing::TestWithParam<FoldCase> {};

TEST_P(Fold, AccentedLettersBecomePlainOnes) {
    EXPECT_EQ(FoldLatinAccents(GetParam().text), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(
    , Fold,
    testing::Values(
        FoldCase{"AnAnswer", "Zo\u00EB caf\u00E9", "Zoe cafe"},
        FoldCase{"EverySmallLetter",
                 "\u00E9\u00E8\u00EA\u00EB \u00E0\u00E2\u00E4\u00E5\u00E1\u00E3 \u00E7\u00F1 "
                 "\u00F6\u00F4\u00F3\u00F2\u00F5\u00F8 \u00FC\u00FB\u00FA\u00F9 "
                 "\u00EF\u00EE\u00ED\u00EC \u00FD\u00FF",
                 "eeee aaaaaa cn oooooo uuuu iiii yy"},
        FoldCase{"EveryCapital",
                 "\u00C9\u00C8\u00CA\u00CB \u00C0\u00C2\u00C4\u00C5\u00C1\u00C3 \u00C7\u00D1 "
                 "\u00D6\u00D4\u00D3\u00D2\u00D5\u00D8 \u00DC\u00DB\u00DA\u00D9 "
                 "\u00CF\u00CE\u00CD\u00CC \u00DD\u0178",
                 "EEEE AAAAAA CN OOOOOO UUUU IIII YY"},
        FoldCase{"LettersOfTwo", "stra\u00DFe \u00E6on \u00C6on c\u0153ur \u0152uvre",
                 "strasse aeon AEon coeur OEuvre"},
        // No accented letter of a Latin one: kept, so the rules treat them as separators.
        FoldCase{"OtherCharactersStay",
                 "\u00D7\u00F7 \u00F0\u00DE\u00FE\u00D0 \u20AC \u4E2D \u00A0\u00A5",
                 "\u00D7\u00F7 \u00F0\u00DE\u00FE\u00D0 \u20AC \u4E2D \u00A0\u00A5"},
        // Polish, Czech and Slovak letters, typed by players of other languages.
        FoldCase{
            "CentralEurope",
            "\u0141\u00F3d\u017A \u017C\u00F3\u0142w \u0161\u010Dr\u017E\u016F \u0104\u0106\u0118",
            "Lodz zolw scrzu ACE"},
        FoldCase{"BrokenUtf8Stays", "caf\xC3 \xE9t\xC3\xA9", "caf\xC3 \xE9te"},
        FoldCase{"PlainTextStays", "cat, dog & tree!", "cat, dog & tree!"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
