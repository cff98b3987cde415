// The Discord world's texts: the host's lines packed into messages, players' names, words.
#include "engines/discord/DiscordText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/shell/Announcement.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

// Three letter rows; LetterRow puts no-break spaces between the tiles, which is how IsLetterRow
// tells a row from ordinary text.
const std::string kRow1 = LetterRow("S", "T", "A");
const std::string kRow2 = LetterRow("R", "T", "L");
const std::string kRow3 = LetterRow("I", "N", "G");

// The rows in a run are fenced into one ``` code block, with the banner before and the score line
// after the fence, all joined by "\n" into a single message.
TEST(DiscordTextTest, TheBannerAndTheLetterRowsGoAsOneMessageWithTheGridInACodeBlock) {
    const std::string banner = Framed(" Round One ");
    EXPECT_THAT(PackMessages({banner, kRow1, kRow2, kRow3, "13 points  Ann"}),
                ElementsAre(banner + "\n```\n" + kRow1 + "\n" + kRow2 + "\n" + kRow3 +
                            "\n```\n13 points  Ann"));
}

TEST(DiscordTextTest, ALetterRowIsThreeLettersBetweenNoBreakSpaces) {
    EXPECT_TRUE(IsLetterRow(kRow1));
    // A two-byte UTF-8 letter still counts as one tile.
    EXPECT_TRUE(IsLetterRow(LetterRow("\xC3\x89", "T", "A")));  // an accented tile
    // Plain spaces, a trailing extra character or a framed banner are not a letter row.
    EXPECT_FALSE(IsLetterRow("S T A"));
    EXPECT_FALSE(IsLetterRow(kRow1 + "x"));
    EXPECT_FALSE(IsLetterRow(Framed(" Round One ")));
}

// Markdown in a text, a player's name above all, shows as typed and pings nobody.
TEST(DiscordTextTest, MarkdownShowsAsTyped) {
    // Every character Markdown acts on gets a backslash, the backslash too, so "<@123>" becomes
    // "\<@123\>" and mentions nobody.
    EXPECT_EQ(EscapeMarkdown("13 points  **Ann**_x <@123> `a` > q # h ~~s~~ |x| [l](u) - \\"),
              "13 points  \\*\\*Ann\\*\\*\\_x \\<@123\\> \\`a\\` \\> q \\# h \\~\\~s\\~\\~ \\|x\\| "
              "\\[l\\](u) \\- \\\\");
}

TEST(DiscordTextTest, MessagesStayWithinDiscordsLimitAndInOrder) {
    std::vector<std::string> lines;
    // 200 score lines, each under 25 characters.
    for (int i = 0; i < 200; ++i)
        lines.push_back(std::to_string(100 - i / 4) + " points  Player" + std::to_string(i));
    const auto messages = PackMessages(lines);
    // The lines may be split across messages only at line boundaries: rejoined with "\n", the
    // messages give back the lines exactly and in order.
    EXPECT_LE(messages.size(), 3u);
    std::string joined;
    for (const auto& m : messages) {
        EXPECT_LE(m.size(), kDiscordMessageLimit);
        joined += (joined.empty() ? "" : "\n") + m;
    }
    std::string expected;
    for (const auto& l : lines)
        expected += (expected.empty() ? "" : "\n") + l;
    EXPECT_EQ(joined, expected);
}

TEST(DiscordTextTest, ALineLongerThanAMessageIsCutBetweenWords) {
    std::string line;
    while (line.size() < 4500)
        line += "tart_ ";
    // The second argument sets the limit. The line is 750 copies of "tart_ ", 4500 characters, and
    // escaping each underscore makes 5250, so three messages of at most 2000 are needed.
    const auto messages = PackMessages({line}, 2000);
    ASSERT_EQ(messages.size(), 3u);
    std::string joined;
    for (const auto& m : messages) {
        EXPECT_LE(m.size(), 2000u);
        // A cut just after a backslash would split an escape such as "\_" between two messages.
        EXPECT_NE(m.back(), '\\');  // no escape parted from its character
        joined += m;
    }
    // The pieces are joined with nothing between them, so the cut keeps each blank in one piece.
    // The trimmed line escaped, plus its one trailing space, equals the whole escaped line.
    EXPECT_EQ(joined, EscapeMarkdown(line.substr(0, line.find_last_not_of(' ') + 1)) + " ");
}

// nick, global and user are the server nickname, the global name and the user name; shown is the
// name expected.
struct NameCase {
    const char* name;
    const char* nick;
    const char* global;
    const char* user;
    const char* shown;
};

class DisplayNames : public testing::TestWithParam<NameCase> {};

TEST_P(DisplayNames, AreTheServersNicknameElseGlobalElseUserName) {
    const NameCase& c = GetParam();
    EXPECT_EQ(DisplayName(c.nick, c.global, c.user), c.shown);
}

// The first non-empty name wins, then cleaned. A colon becomes a semicolon, so a name cannot end a
// "Name:" prefix early. Runs of blanks, a multi-byte blank among them, collapse to one space and
// the ends are trimmed. Line breaks are removed, and accented and Polish letters pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Names, DisplayNames,
    testing::Values(NameCase{"Nick", "Annie", "Ann B", "ann", "Annie"},
                    NameCase{"Global", "", "Ann B", "ann", "Ann B"},
                    NameCase{"User", "", "", "ann", "ann"},
                    NameCase{"NoColon", "Bob: startling", "", "bob", "Bob; startling"},
                    NameCase{"BlanksRunTogether", "  Ann \xC2\xA0  B ", "", "ann", "Ann B"},
                    NameCase{"Accents", "Ren\xC3\xA9\xE2\x9C\xA8", "", "r",
                             "Ren\xC3\xA9\xE2\x9C\xA8"},
                    NameCase{"Polish", "\xC5\x81ukasz \xC3\xA0", "", "l", "\xC5\x81ukasz \xC3\xA0"},
                    NameCase{"NoLineBreak", "Ann\nESP from Bob", "", "a", "AnnESP from Bob"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST(DiscordTextTest, WordsAreRunsBetweenBlanksAndCommas) {
    // Words are separated by spaces, tabs and commas in any run, so " , " holds none.
    EXPECT_EQ(CountWords("start, tart   tint,rant\tstilt"), 5u);
    EXPECT_EQ(CountWords(" , "), 0u);
    EXPECT_EQ(CountWords("startling"), 1u);
    // Keeps the final four characters, or all of them when there are fewer.
    EXPECT_EQ(LastFourDigits("123456789012345678"), "5678");
    EXPECT_EQ(LastFourDigits("12"), "12");
}

}  // namespace
