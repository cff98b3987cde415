/*
 * Pins how numbers are read and printed. LeadingNumber takes the number a text begins with after
 * spaces, fraction kept, and gives none otherwise, where NumberOf gives 0. PrintNumber adds a
 * trailing space, plus a leading one for non-negatives, and FormatGeneral drops a zero fraction.
 */
#include "core/shell/Numbers.h"

#include <gtest/gtest.h>

using namespace lexitile;

TEST(Numbers, LeadingNumberAsANumberReaderTakesIt) {
    EXPECT_EQ(LeadingNumber(" 6"), 6);
    EXPECT_EQ(LeadingNumber("6.0"), 6);
    EXPECT_EQ(LeadingNumber("-12abc"), -12);
    EXPECT_EQ(LeadingNumber("2.5 "), 2.5);
    EXPECT_FALSE(LeadingNumber("x6"));
    EXPECT_FALSE(LeadingNumber(""));
    EXPECT_FALSE(LeadingNumber("-"));
    EXPECT_EQ(NumberOf("x6"), 0);
}

TEST(Numbers, PrintedAsAPrintStatementDoes) {
    EXPECT_EQ(PrintNumber(1440), " 1440 ");
    EXPECT_EQ(PrintNumber(-15), "-15 ");
    EXPECT_EQ(PrintNumber(0), " 0 ");
    EXPECT_EQ(FormatGeneral(6.0), "6");
    EXPECT_EQ(FormatGeneral(2.5), "2.5");
}
