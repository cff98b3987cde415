// The chart of tonight's running totals, as the window and the page both draw it: whole-number
// ticks, the best ten named and the rest counted; and where tonight begins.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "core/results/AxisTicks.h"
#include "core/results/ResultsPage.h"
#include "core/results/Sitting.h"
#include "core/results/TotalsChart.h"

using namespace lexitile;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(AxisTicks, StepsOfOneTwoOrFiveTimesATenFromNothingPastTheHighest) {
    struct Case {
        long long highest;
        int mostIntervals;
        long long step;
        long long top;
    };
    const std::vector<Case> cases = {
        {0, 6, 1, 1},         // nothing scored yet: 0 and 1, not 0, 0, 0, 0 and 1
        {1, 6, 1, 1},         //
        {6, 6, 1, 6},         //
        {7, 6, 2, 8},         //
        {103, 6, 20, 120},    // two rounds of a good night: not 0, 25, 51, 77, 103
        {120, 6, 20, 120},    //
        {121, 6, 50, 150},    //
        {999, 6, 200, 1000},  //
        {2, 10, 1, 2},        // two rounds along the bottom
        {13, 10, 2, 14},      //
        {250, 10, 50, 250},   //
    };
    for (const Case& c : cases) {
        const AxisTicks ticks = NiceTicks(c.highest, c.mostIntervals);
        EXPECT_EQ(ticks.step, c.step) << c.highest;
        EXPECT_EQ(ticks.top, c.top) << c.highest;
        EXPECT_LE(ticks.count(), c.mostIntervals + 1) << c.highest;
    }
}

std::vector<RunningTotal> crowd(int players) {
    std::vector<RunningTotal> totals;
    for (int p = 0; p < players; ++p)
        totals.push_back({"Player" + std::to_string(p), {100 - p, 200 - 2 * p}, p < 3});
    return totals;
}

TEST(TotalsChart, TheBestTenAreDrawnAndTheRestCounted) {
    struct Case {
        int players;
        std::size_t drawn;
        std::string said;
    };
    const std::vector<Case> cases = {
        {3, 3, ""}, {10, 10, ""}, {11, 10, "and 1 other"}, {24, 10, "and 14 others"}};
    for (const Case& c : cases) {
        const TotalsChart chart = ChartOf(crowd(c.players));
        EXPECT_EQ(chart.lines.size(), c.drawn) << c.players;
        EXPECT_EQ(chart.lines.front().name, "Player0") << c.players;
        EXPECT_EQ(OthersText(chart.others), c.said) << c.players;
        EXPECT_EQ(chart.points.top, 200) << c.players;
        EXPECT_EQ(chart.rounds.top, 2) << c.players;
    }
}

// On the page every line drawn is named at its end, in its own colour; the names stay on the
// chart and apart, and the players left out are counted under it.
TEST(TotalsChart, ThePageNamesEveryLineDrawn) {
    const std::string svg = RunningTotalsSvg(crowd(24));
    const std::regex line(
        "<polyline class=\"player\" data-player=\"(Player[0-9]+)\"[^>]*stroke=\""
        "(#[0-9a-f]+)\"");
    const std::regex name(
        "<text x=\"[0-9.]+\" y=\"([0-9.]+)\"[^>]*fill=\"(#[0-9a-f]+)\">"
        "(Player[0-9]+) [0-9]+</text>");
    std::map<std::string, std::string> lineColour;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator();
         ++it)
        lineColour[(*it)[1]] = (*it)[2];
    std::vector<double> ys;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), name); it != std::sregex_iterator();
         ++it) {
        EXPECT_EQ(lineColour[(*it)[3]], (*it)[2]) << (*it)[3];
        ys.push_back(std::stod((*it)[1]));
    }
    EXPECT_EQ(lineColour.size(), 10u);
    ASSERT_EQ(ys.size(), 10u);
    std::sort(ys.begin(), ys.end());
    for (std::size_t i = 1; i < ys.size(); ++i)
        EXPECT_GE(ys[i] - ys[i - 1], 18);
    EXPECT_LE(ys.back(), 340);
    EXPECT_GE(ys.front(), 18);
    EXPECT_THAT(svg, HasSubstr("<p class=\"others\">and 14 others</p>"));
    EXPECT_THAT(svg, Not(HasSubstr("Player10")));
    // Whole-number ticks up the side.
    for (const char* tick : {">0<", ">50<", ">100<", ">150<", ">200<"})
        EXPECT_THAT(svg, HasSubstr(tick));
    EXPECT_THAT(svg, Not(HasSubstr(">250<")));
}

TEST(TotalsChart, AnEmptyChartSaysSoInsteadOfAnAxis) {
    const std::string svg = RunningTotalsSvg({});
    EXPECT_THAT(svg, HasSubstr(std::string(">") + kNoRoundsYet + "</text>"));
    EXPECT_THAT(svg, Not(HasSubstr("class=\"tick\"")));
}

TEST(Sitting, AGapOfSixHoursWithoutARoundBeginsANewSitting) {
    struct Case {
        std::string ended;
        std::string started;
        bool begins;
    };
    const std::vector<Case> cases = {
        {"2024-05-01T20:03:00Z", "2024-05-01T20:05:00Z", false},
        {"2024-05-01T20:03:00Z", "2024-05-02T02:02:59Z", false},  // 5:59:59, past midnight
        {"2024-05-01T20:03:00Z", "2024-05-02T02:03:00Z", true},   // six hours
        {"2024-05-01T20:03:00Z", "2024-05-08T20:00:00Z", true},
        {"2024-12-31T23:00:00Z", "2025-01-01T05:00:00Z", true},
        {"a", "2024-05-08T20:00:00Z", false},  // a time that cannot be read parts nothing
        {"2024-05-01T20:03:00Z", "2024-05-08T20:00:00", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BeginsSitting(c.ended, c.started), c.begins) << c.ended << " " << c.started;
}

}  // namespace
