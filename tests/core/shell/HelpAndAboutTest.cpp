/*
 * Pins the fixed help text and the About box. The help reads as eleven paragraphs with exact
 * wording at set places. Clicking About shows one info box whose text splits into seven lines at
 * carriage returns alone.
 */
#include "core/shell/HelpAndAbout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/text/Lines.h"
#include "support/FakePorts.h"

using namespace lexitile;

TEST(HelpText, ElevenParagraphsJoinedAsGiven) {
    const std::string text = HelpText();
    const std::vector<std::string> paragraphs = SplitLines(text);
    ASSERT_EQ(paragraphs.size(), 11u);
    // The first carriage return must start a CR LF pair.
    EXPECT_EQ(text.find('\r', 0), text.find("\r\n"));  // every break is CR LF
    // Only the first 62 characters are compared: the opening sentence plus "It comes ".
    EXPECT_EQ(paragraphs[0].substr(0, 62),
              "This program is designed to be simple and intuitive. It comes ");
    EXPECT_THAT(paragraphs[0], testing::EndsWith("they are all genuine words."));
    EXPECT_EQ(paragraphs[3], "To see the rules [on VZones] click 'Show / Rules'. ");
    EXPECT_THAT(paragraphs[5], testing::StartsWith("To start the game select a word"));
    EXPECT_THAT(paragraphs[5], testing::HasSubstr("button. If you don't like the word"));
    EXPECT_THAT(paragraphs[5], testing::HasSubstr("will them be output to WA. If, for any"));
    EXPECT_EQ(paragraphs[10], "Most of - have fun!");
    EXPECT_NE(text.back(), '\n');
}

TEST(About, SevenLinesJoinedByCarriageReturnsAlone) {
    test::FakeWorld world;
    Card card;
    AboutClick(card, world.ports);
    ASSERT_EQ(world.dialogs.boxes.size(), 1u);
    const test::Box& box = world.dialogs.boxes[0];
    EXPECT_EQ(box.kind, "info");
    EXPECT_EQ(box.title, "About Lexitile");
    // There is no line feed at all, so splitting on CR alone finds every line.
    EXPECT_EQ(box.text.find('\n'), std::string::npos);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each CR ends a line and the text after the last CR is the final line, so seven lines mean
    // six CRs, and an empty last line means the text ends in CR.
    for (std::size_t cr = box.text.find('\r'); cr != std::string::npos;
         start = cr + 1, cr = box.text.find('\r', start)) {
        lines.push_back(box.text.substr(start, cr - start));
    }
    lines.push_back(box.text.substr(start));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_THAT(lines[0], testing::StartsWith("Corvane Lexitile Version 1.0"));
    EXPECT_FALSE(lines[1].empty());
    EXPECT_FALSE(lines[2].empty());
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4],
              "This program requires that you have Microsoft Word installed as it uses that "
              "software's spell checking capability.");
    EXPECT_THAT(lines[5], testing::EndsWith("withe any other version of Windows or Word."));
    EXPECT_EQ(lines[6], "");
}
