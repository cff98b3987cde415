#include "engines/irc/IrcText.h"

#include <gtest/gtest.h>

#include "core/text/Utf8.h"
#include "engines/irc/IrcMessage.h"

using namespace lexitile;

namespace {

TEST(IrcLine, SplitsTagsPrefixCommandAndParameters) {
    const auto m = ParseIrcLine("@time=1 :Ann!a@h.example privmsg #lexitile :cat  dog :x");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->tags, "time=1");
    EXPECT_EQ(m->nick(), "Ann");
    EXPECT_EQ(m->command, "PRIVMSG");
    ASSERT_EQ(m->params.size(), 2u);
    EXPECT_EQ(m->params[0], "#lexitile");
    EXPECT_EQ(m->params[1], "cat  dog :x");

    const auto numeric = ParseIrcLine(":irc.example 005 Host NICKLEN=9   CHANTYPES=# :are here");
    ASSERT_TRUE(numeric);
    EXPECT_EQ(numeric->nick(), "irc.example");
    EXPECT_EQ(numeric->params.size(), 4u);
    EXPECT_EQ(numeric->param(3), "are here");
    EXPECT_EQ(numeric->param(9), "");
}

TEST(IrcLine, NoCommandOrABrokenLineEndGivesNothingPastIt) {
    for (const char* empty : {"", "   ", ":prefix.only", "@tags", "@tags :prefix"}) {
        EXPECT_FALSE(ParseIrcLine(empty)) << empty;
    }
    const auto m = ParseIrcLine(std::string_view("PRIVMSG #c :one\0two\rthree", 26));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->param(1), "one");
}

TEST(IrcIncomingText, ColoursAndControlsGoAndNoLineCanBreak) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"\x02"
         "bold\x0F plain",
         "bold plain"},
        {"\x03"
         "4,12red\x03 \x03"
         "7orange\x03,text",
         "red orange,text"},
        {"\x03"
         "99,1x \x03"
         "1,y",
         "x ,y"},
        {"\x04"
         "FF00AA,00ff00hex\x04 back",
         "hex back"},
        {"\x1D"
         "i\x1F"
         "u\x1E"
         "s\x11"
         "m\x16"
         "r",
         "iusmr"},
        {"a\rb\nc\x7F"
         "d\x01"
         "e\tf",
         "abcde f"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\xA8 \xF0\x9F\x98\x80",
         "caf\xC3\xA9 \xE2\x82\xAC  \xF0\x9F\x98\x80"},
        // Not UTF-8: Windows-1252, where 0x85 is an ellipsis and 0x9C is œ.
        {"caf\xE9 \x85 c\x9Cur", "caf\xC3\xA9 \u2026 c\u0153ur"},
        {"\xC2\x85next\xC2\x9F", "next"},
        {"\xED\xA0\x80!", "\u00ED\u00A0\u20AC!"},  // a surrogate is not UTF-8
        {"ka\x81s", "ka\uFFFDs"},  // a byte Windows-1252 leaves undefined is unreadable
    };
    for (const auto& c : cases)
        EXPECT_EQ(IncomingText(c.in), c.out) << c.in;
    // A Polish round reads the players' bytes in Windows-1250, or ISO-8859-2 when that reads
    // them as letters.
    EXPECT_EQ(IncomingText("kas\xB9 \x03"
                           "4\xBF"
                           "al",
                           LegacyCodePage::Windows1250),
              "kas\u0105 \u017Cal");
    EXPECT_EQ(IncomingText("ras\xB1", LegacyCodePage::Windows1250), "ras\u0105");
}

// ngircd ends a line it had to cut with "[CUT]", mostly inside a word or even a character.
TEST(IrcCutMark, NeitherTheMarkNorThePieceItCutBecomesText) {
    const std::pair<std::string, std::string> cases[] = {
        {"cat dog startli[CUT]", "cat dog"},
        {"cat dog [CUT]", "cat dog"},
        {"cat,dog,caf\xC3[CUT]", "cat,dog,"},  // a character cut in two
        {"tart caf\xC3\xA9s[CUT]", "tart"},    // an accented word
        {"startling[CUT]", ""},
        {"[CUT]", ""},
        {"cat [CUT] dog", "cat [CUT] dog"},  // a player's own text, not the server's cut
        {"cat dog", "cat dog"},
        {"cat [cut]", "cat [cut]"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WithoutCutMark(in), out) << in;
}

TEST(IrcOutgoingText, LineEndsAndNulNeverReachTheWire) {
    EXPECT_EQ(OutgoingText(std::string("one\r\ntwo\0three\xC2\xA5", 16)), "one  twothree\xC2\xA5");
    // Never anything but UTF-8 on the wire.
    EXPECT_EQ(OutgoingText("caf\xE9"), "caf\xC3\xA9");
}

TEST(IrcSplit, PiecesFitAndNeverCutACharacter) {
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += "\xE2\x82\xAC\xC2\xA5 ";  // 6 bytes, 2 characters and a blank
    for (const std::size_t limit : {4u, 5u, 7u, 100u, 401u}) {
        const auto pieces = SplitForWire(text, limit);
        std::string joined;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), limit);
            EXPECT_FALSE(piece.empty());
            EXPECT_FALSE(IsContinuationByte(piece.front())) << limit;
            joined += piece;
        }
        EXPECT_EQ(joined, text) << limit;
    }
    const auto words = SplitForWire("aaaa bbbb cccc", 11);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0], "aaaa bbbb");
    EXPECT_EQ(words[1], " cccc");
    EXPECT_EQ(SplitForWire("", 10).size(), 0u);
    EXPECT_EQ(SplitForWire(std::string(10, '\x80'), 4).size(), 3u);  // not UTF-8: still ends
}

}  // namespace
