// Blanks around texts, and texts kept on one line.
#include <gtest/gtest.h>

#include "core/text/Lines.h"
#include "core/text/Trim.h"

using namespace lexitile;

TEST(Trim, DropsSpacesAndTabsAtBothEndsOnly) {
    EXPECT_EQ(Trimmed(" \ta b\t "), "a b");
    EXPECT_EQ(Trim("\r a \n"), "\r a \n");  // line ends are not blanks
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_TRUE(IsBlankText(" \t"));
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_FALSE(IsBlankText(" x "));
}

TEST(Lines, OneLineLeavesNoLineEndAndNoNul) {
    EXPECT_EQ(OneLine(std::string("a\r\nb\0c\rd\n", 9)), "a  bc d ");
    EXPECT_EQ(JoinLines({"a", "b", ""}), "a\rb\r");
    EXPECT_EQ(JoinCrLf({"a", ""}), "a\r\n\r\n");
}
