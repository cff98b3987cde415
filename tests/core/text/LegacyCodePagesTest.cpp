// Players' 8-bit code pages: what a Polish, a French or a German chat program sends when it
// does not send UTF-8 is read as that player typed it.
#include "core/text/LegacyCodePages.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

using namespace lexitile;

namespace {

using lexitile::test::PrintTo;

struct PageCase {
    const char* name;
    LegacyCodePage page;
    const char* bytes;
    const char* utf8;
};

class ReadInACodePage : public testing::TestWithParam<PageCase> {};

TEST_P(ReadInACodePage, IsWhatThePlayerTyped) {
    const PageCase& c = GetParam();
    EXPECT_EQ(LegacyToUtf8(c.bytes, c.page), c.utf8);
}

constexpr auto k1250 = LegacyCodePage::Windows1250;
constexpr auto k1252 = LegacyCodePage::Windows1252;

INSTANTIATE_TEST_SUITE_P(
    , ReadInACodePage,
    testing::Values(
        // Latin-1 read these as ¿agle and kas¹: other words than those typed.
        PageCase{"PolishInWindows1250", k1250,
                 "\xBF"
                 "agle \xBF"
                 "al \xBF"
                 "ar kas\xB9 kar\xB9",
                 "\u017Cagle \u017Cal \u017Car kas\u0105 kar\u0105"},
        PageCase{"PolishCapitalsOnlyWindows1250Has", k1250,
                 "\x8CLIZGN\xCA\xA3"
                 "A",
                 "\u015ALIZGN\u0118\u0141A"},
        // ± in Windows-1250 is ą in ISO-8859-2: the reading with letters wins.
        PageCase{"PolishInIso88592", k1250, "lask\xB1 ras\xB1", "lask\u0105 ras\u0105"},
        PageCase{"PolishCapitalsInIso88592", k1250,
                 "\xA6LIZGN\xCA\xA3"
                 "A",
                 "\u015ALIZGN\u0118\u0141A"},
        // A byte only Windows-1250 uses settles it, whatever the rest reads as.
        PageCase{"Windows1250WhenItsOwnBytesAreThere", k1250,
                 "\x9C"
                 "rut \xB1",
                 "\u015Brut \u00B1"},
        PageCase{"BothPagesAgree", k1250, "\xAF\xF3\xB3\xE6", "\u017B\u00F3\u0142\u0107"},
        // Windows-1252, not Latin-1: 0x9C is œ.
        PageCase{"FrenchInWindows1252", k1252, "c\x9Cur \xE9t\xE9", "c\u0153ur \u00E9t\u00E9"},
        PageCase{"GermanInWindows1252", k1252, "Fu\xDF \xC4rzte", "Fu\u00DF \u00C4rzte"},
        // A byte the page leaves undefined is nothing the player meant: unreadable, never
        // dropped (which would join the letters around it into another word).
        PageCase{"UndefinedWindows1252Byte", k1252, "ka\x81s", "ka\uFFFDs"},
        PageCase{"UndefinedWindows1250Byte", k1250, "ka\x98s", "ka\uFFFDs"},
        PageCase{"PlainTextStaysAsItIs", k1250, "cat dog", "cat dog"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
