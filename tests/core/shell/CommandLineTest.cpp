// What the command line asks for, and when it is wrong.
#include "core/shell/CommandLine.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

using namespace lexitile;
using Action = CommandLine::Action;

namespace {

using lexitile::test::PrintTo;

// One command line and what it must give: the action, the results page file (empty when there is
// none) and the season (none unless given).
struct LineCase {
    const char* name;
    std::vector<std::string> arguments;  // after the program's name
    Action action;
    std::string pageFile;
    std::optional<std::string> season;
};

class ReadLine : public testing::TestWithParam<LineCase> {};

TEST_P(ReadLine, TakesWhatIsAsked) {
    const LineCase& c = GetParam();
    // The program's name goes first, as in a real argument list, so each case lists only what
    // follows it.
    std::vector<std::string> arguments{"lexitile"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CommandLine line = ReadCommandLine(arguments);
    EXPECT_EQ(line.action, c.action) << line.problem;
    EXPECT_EQ(line.pageFile, c.pageFile);
    EXPECT_EQ(line.season, c.season);
    // A problem text is set exactly when the line is wrong, and never otherwise.
    EXPECT_EQ(line.problem.empty(), c.action != Action::Wrong);
}

// --help wins even after --results-page, which is still read; --season may come before the page,
// and both the spaced and the = forms work; Qt's session options pass through with their values. A
// line is Wrong when an option lacks its value or has an empty one, when a season comes without a
// page, or when it holds an unknown option or a word that is no option.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadLine,
    testing::Values(
        LineCase{"Nothing", {}, Action::Card, "", std::nullopt},
        LineCase{"Help", {"--help"}, Action::Help, "", std::nullopt},
        LineCase{"HelpWins",
                 {"--results-page", "a.html", "--help"},
                 Action::Help,
                 "a.html",
                 std::nullopt},
        LineCase{"Version", {"--version"}, Action::Version, "", std::nullopt},
        LineCase{"Page", {"--results-page", "a.html"}, Action::ResultsPage, "a.html", std::nullopt},
        LineCase{"PageAndSeason",
                 {"--season", "Spring 2", "--results-page=b.html"},
                 Action::ResultsPage,
                 "b.html",
                 "Spring 2"},
        // A session manager restores the card with Qt's own options.
        LineCase{"QtOptions",
                 {"-session", "1a2b", "-platform=xcb", "-reverse"},
                 Action::Card,
                 "",
                 std::nullopt},
        LineCase{"PageWithoutFile", {"--results-page"}, Action::Wrong, "", std::nullopt},
        LineCase{"PageWithEmptyFile", {"--results-page="}, Action::Wrong, "", std::nullopt},
        LineCase{"SeasonWithoutName",
                 {"--results-page", "a.html", "--season"},
                 Action::Wrong,
                 "",
                 std::nullopt},
        LineCase{"SeasonWithoutPage", {"--season", "Spring"}, Action::Wrong, "", std::nullopt},
        LineCase{"UnknownOption", {"--colour"}, Action::Wrong, "", std::nullopt},
        LineCase{"QtOptionWithoutValue", {"-platform"}, Action::Wrong, "", std::nullopt},
        LineCase{"StrayWord", {"words.txt"}, Action::Wrong, "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The usage text must name each option, with the argument placeholder for the two options that
// take one.
TEST(Usage, NamesEveryOption) {
    const std::string usage = UsageText();
    for (const char* option : {"--results-page FILE.html", "--season NAME", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
