/*
 * Tests how the ban panel lays itself out over the card and how it closes. Equality and printing
 * are defined for PanelGeometry in its own namespace, so that gtest can compare geometries and
 * print any that differ. Each layout case first opens the panel in the other mode and then in the
 * mode under test, and checks every place against the card's width and height. The closing test
 * checks that hiding the panel leaves the roster and its place as they were.
 */
#include "core/players/BanPanel.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace lexitile {
// Two geometries are equal only when all five fields match.
bool operator==(const PanelGeometry& a, const PanelGeometry& b) {
    return a.visible == b.visible && a.left == b.left && a.top == b.top && a.width == b.width &&
           a.height == b.height;
}
// Prints as, for example, "shown 30, 200 2920 x 4800" in a failure message.
void PrintTo(const PanelGeometry& g, std::ostream* os) {
    *os << (g.visible ? "shown " : "hidden ") << g.left << ", " << g.top << " " << g.width << " x "
        << g.height;
}
}  // namespace lexitile

using namespace lexitile;

namespace {

using test::PrintTo;

struct LayoutCase {
    const char* name;
    void (*open)(Card&);
    int width;
    int height;
    std::string caption;
    // Expected places of the roster list, the banned list and the Finished button.
    PanelGeometry roster;
    PanelGeometry banned;
    PanelGeometry finished;
};

class BanPanelLayout : public testing::TestWithParam<LayoutCase> {};

// The panel opens over a card showing the other mode, so that nothing of it is left over.
TEST_P(BanPanelLayout, CoversTheCardAndShowsOneList) {
    const LayoutCase& c = GetParam();
    Card card;
    card.width = c.width;
    card.height = c.height;
    (c.open == &BanClick ? UnbanClick : BanClick)(card);
    c.open(card);

    // The panel covers the whole card, starting at its top-left corner.
    EXPECT_EQ(card.AvyListPic, (PanelGeometry{true, 0, 0, c.width, c.height}));
    EXPECT_EQ(card.MasterAvyLabelCaption, c.caption);
    // The label sits at 30, 0, is as wide as the lists and is 200 high.
    EXPECT_EQ(card.MasterAvyLabelPlace, (PanelGeometry{true, 30, 0, c.roster.width, 200}));
    EXPECT_EQ(card.MasterAvyListPlace, c.roster);
    EXPECT_EQ(card.BannedPlace, c.banned);
    EXPECT_EQ(card.Command1Place, c.finished);
    EXPECT_TRUE(card.AvyListPicLaidOut);
}

// Both lists share one place, and only their visibility differs. For a 3120 by 6000 card the lists
// are 2920 by 4800 (200 narrower and 1200 shorter), and Finished sits at top 5000 (1000 above the
// bottom). At 4500 by 7200 the same offsets give 4300 by 6000 and 6200. Finished is always 1515 by
// 315 at left 600.
INSTANTIATE_TEST_SUITE_P(, BanPanelLayout,
                         testing::Values(LayoutCase{"BanAtStartUpSize",
                                                    &BanClick,
                                                    3120,
                                                    6000,
                                                    "Click Avatar name to ban",
                                                    {true, 30, 200, 2920, 4800},
                                                    {false, 30, 200, 2920, 4800},
                                                    {true, 600, 5000, 1515, 315}},
                                         LayoutCase{"UnbanAtStartUpSize",
                                                    &UnbanClick,
                                                    3120,
                                                    6000,
                                                    "Click Avatar name to un-ban",
                                                    {false, 30, 200, 2920, 4800},
                                                    {true, 30, 200, 2920, 4800},
                                                    {true, 600, 5000, 1515, 315}},
                                         LayoutCase{"UnbanOnALargerCard",
                                                    &UnbanClick,
                                                    4500,
                                                    7200,
                                                    "Click Avatar name to un-ban",
                                                    {false, 30, 200, 4300, 6000},
                                                    {true, 30, 200, 4300, 6000},
                                                    {true, 600, 6200, 1515, 315}}),
                         [](const auto& info) { return info.param.name; });

TEST(BanPanel, FinishedOrABackgroundClickHidesItAndNothingElse) {
    // Both the Finished button and a click on the panel's background are passed the card itself.
    for (void (*close)(BanPanelState&) : {&Command1Click, &AvyListPicClick}) {
        Card card;
        card.width = 3120;
        card.height = 6000;
        card.MasterAvyList.assign({"Ann"});
        BanClick(card);
        close(card);
        EXPECT_FALSE(card.AvyListPic.visible);
        // Closing hides the panel only: the roster keeps its name and its list stays marked
        // visible.
        EXPECT_EQ(card.MasterAvyList.count(), 1);
        EXPECT_TRUE(card.MasterAvyListPlace.visible);
    }
}

}  // namespace
