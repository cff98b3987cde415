// The --results-page command: the page from a working folder's results, leaving out the
// players its ban list names, as the card's own page does; a failure is told and ends with 1.
#include "engines/results/ResultsPageCommand.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/results/ResultsPage.h"
#include "engines/results/SqliteResultsStore.h"
#include "support/SampleRound.h"
#include "support/TempFolder.h"

namespace lexitile {
namespace {

constexpr double kNow = 1714593600;  // 2024-05-01 20:00:00 UTC

class ResultsPageCommandTest : public testing::Test {
protected:
    void SetUp() override {
        SqliteResultsStore store(folder / SqliteResultsStore::kFileName, kNow);
        RoundRecord round = test::SampleRound(1);
        round.players = {{"Ann", 20, "Ann: startling", 0, {}}, {"Zo\xC3\xAB", 24, "", 0, {}}};
        ASSERT_FALSE(store.keepRound(round));
    }
    // The page the results window would save with these names banned.
    std::string pageBanning(const std::vector<std::string>& names) {
        WorkingList banned(Order::Sorted);
        for (const std::string& name : names)
            banned.add(name);
        SqliteResultsStore store(folder / SqliteResultsStore::kFileName, kNow);
        EXPECT_FALSE(SaveResultsPage(store, folder / "expected.html", std::nullopt, banned));
        return folder.read("expected.html");
    }

    test::TempFolder folder;
};

TEST_F(ResultsPageCommandTest, LeavesOutThePlayersTheBanListNames) {
    folder.write("ltbanned.txt", "Zo\xC3\xAB\r\n");  // saved as UTF-8 by the host's editor
    CommandLine request;
    request.action = CommandLine::Action::ResultsPage;
    request.pageFile = (folder / "page.html").string();
    std::ostringstream errors;
    EXPECT_EQ(WriteResultsPageCommand(request, folder.path(), kNow, errors), 0);
    EXPECT_EQ(errors.str(), "");
    const std::string page = folder.read("page.html");
    EXPECT_EQ(page, pageBanning({"Zo\xC3\xAB"}));
    EXPECT_NE(page, pageBanning({}));
}

TEST_F(ResultsPageCommandTest, ASeasonThatIsNotThereIsToldAndEndsWithOne) {
    CommandLine request;
    request.action = CommandLine::Action::ResultsPage;
    request.pageFile = (folder / "page.html").string();
    request.season = "Winter";
    std::ostringstream errors;
    EXPECT_EQ(WriteResultsPageCommand(request, folder.path(), kNow, errors), 1);
    EXPECT_EQ(errors.str(), "lexitile: There is no season named Winter\n");
}

}  // namespace
}  // namespace lexitile
