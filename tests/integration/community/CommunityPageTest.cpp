// The results page with the community's views, made by the command line's --results-page from
// a real server holding two hosts' rounds: every host's rounds named by host, world and (when
// not English) language, the leaderboards across hosts, and a plain word when the views are not
// up to date.
#include <gtest/gtest.h>

#include <sstream>

#include "engines/community/CommunityOutbox.h"
#include "engines/community/CommunityStore.h"
#include "engines/results/ResultsPageCommand.h"
#include "integration/community/CommunityTesting.h"
#include "support/TempFolder.h"

namespace lexitile::test {
namespace {

class CommunityPageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Cluster().error(), "");
        database = Cluster().newDatabase();
        CommunityStore ann(Cluster().host("host_ann", database));
        CommunityStore bob(Cluster().host("host_bob", database));
        ASSERT_EQ(ann.open(), std::nullopt);
        ASSERT_EQ(bob.open(), std::nullopt);
        ASSERT_EQ(ann.push(NewRoundId(), CommunityRoundAt(0, "irc://net/#g", {"Ann", "Cy"}, 4)),
                  std::nullopt);
        RoundRecord german = CommunityRoundAt(3, "discord://guild/1", {"Ann"}, 5);
        german.language = "de";
        ASSERT_EQ(bob.push(NewRoundId(), german), std::nullopt);
        ASSERT_EQ(bob.push(NewRoundId(), CommunityRoundAt(6, "irc://net/#g", {"Ann"}, 2)),
                  std::nullopt);
    }

    // The page as the command writes it for host_ann's card in `folder`.
    std::string page(const CommunitySettings& settings, int* status = nullptr) {
        CommandLine line;
        line.action = CommandLine::Action::ResultsPage;
        line.pageFile = (folder / "results.html").string();
        const int exit = WriteResultsPageCommand(line, folder.path(), 1.8e9, errors, settings);
        if (status)
            *status = exit;
        return folder.read("results.html");
    }

    std::string database;
    TempFolder folder;
    std::ostringstream errors;
};

TEST_F(CommunityPageTest, ShowsEveryHostsRoundsAndTheLeadersAcrossHosts) {
    const std::string html = page(Cluster().host("host_ann", database));
    EXPECT_EQ(errors.str(), "");
    // Tonight: each round with its host and world, oldest first.
    const auto first = html.find("<td>host_ann</td><td>irc://net/#g</td><td>GRAPEVINE</td>");
    // Only a round in another language than English says which.
    const auto second = html.find(
        "<td>host_bob</td><td>discord://guild/1</td><td><span lang=\"de\">GRAPEVINE</span> "
        "(Deutsch)</td>");
    const auto third = html.find("<td>host_bob</td><td>irc://net/#g</td><td>GRAPEVINE</td>");
    ASSERT_NE(first, std::string::npos) << html;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_EQ(third, html.rfind("<td>host_")) << "three rounds, no more";
    // The season and all time across both hosts: Ann in two worlds is two players.
    const std::string irc = "<td>Ann (irc://net/#g)</td><td class=\"n\">6</td><td class=\"n\">2";
    const std::string discord = "<td>Ann (discord://guild/1)</td><td class=\"n\">5</td>";
    const auto season = html.find("<h2>Community: Season 1 (since 2026-12-13)</h2>");
    const auto allTime = html.find("<h2>Community: all time</h2>");
    ASSERT_NE(season, std::string::npos) << html;
    ASSERT_NE(allTime, std::string::npos) << html;
    EXPECT_NE(html.find(irc, season), std::string::npos) << html;
    EXPECT_NE(html.find(irc, allTime), std::string::npos) << html;
    EXPECT_NE(html.find(discord, allTime), std::string::npos) << html;
    EXPECT_EQ(html.find("Not up to date"), std::string::npos) << html;
}

// The card's rounds still waiting, and a server out of reach: the page says so, and the local
// results are written all the same.
TEST_F(CommunityPageTest, SaysWhenItIsNotUpToDate) {
    CommunityOutbox waiting(folder / CommunityOutbox::kFileName);
    ASSERT_EQ(waiting.add(CommunityRoundAt(9, "practice", {"Ann"})), std::nullopt);
    ASSERT_EQ(waiting.add(CommunityRoundAt(10, "practice", {"Ann"})), std::nullopt);
    std::string html = page(Cluster().host("host_ann", database));
    EXPECT_NE(html.find("<p class=\"lag\">Not up to date: 2 rounds from this card still on the "
                        "way.</p>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<td>host_bob</td>"), std::string::npos) << html;

    CommunitySettings away = Cluster().host("host_ann", database);
    away.port = 1;
    int status = -1;
    html = page(away, &status);
    EXPECT_EQ(status, 0);
    const std::string said = "Not up to date: The community server at 127.0.0.1:1 refused";
    EXPECT_NE(html.find("<p class=\"lag\">" + said), std::string::npos) << html;
    EXPECT_NE(errors.str().find("lexitile: " + said), std::string::npos) << errors.str();
    EXPECT_EQ(html.find("<td>host_bob</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<h2>Tonight's rounds</h2>"), std::string::npos) << html;
}

}  // namespace
}  // namespace lexitile::test
