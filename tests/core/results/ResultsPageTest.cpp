// The page to share: its tables, the chart drawn inline, nothing fetched from elsewhere, a
// hostile name shown as text, and the CSV of the rounds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "core/results/Leaderboard.h"
#include "core/results/ResultsPage.h"

using namespace lexitile;
using testing::HasSubstr;
using testing::Not;

namespace {

std::vector<RoundRecord> night() {
    RoundRecord one;
    one.number = 1;
    one.startedUtc = "2024-05-01T20:00:00Z";
    one.word = "STARTLING";
    one.grid = "TSARTLGNI";
    PlayerRound ann{"Ann",
                    24,
                    "Ann: startling tart",
                    0,
                    {{"startling", "accepted", 20}, {"tart", "accepted", 4}, {"at", "length", 0}}};
    PlayerRound evil{"<script>alert(1)</script>, \"x\"", 3, "", 0, {{"sta", "accepted", 3}}};
    one.players = {evil, ann};
    RoundRecord two = one;
    two.number = 2;
    two.players = {PlayerRound{"Bob", 9, "", 0, {{"pacemaker", "accepted", 9}}}};
    return {one, two};
}

// Another language's tiles are characters, not bytes: the grid keeps its rows, and a word's
// length (the best word, the nine-letter words) is counted in tiles.
TEST(ResultsPage, AGermanRoundKeepsItsGridRowsAndCountsTiles) {
    RoundRecord round;
    round.number = 1;
    round.word = "ABBL\u00C4TTRE";
    round.language = "de";
    round.grid = "BTABERL\u00C4T";
    round.players = {PlayerRound{"Udo",
                                 34,
                                 "",
                                 0,
                                 {{"abbl\u00E4ttre", "accepted", 20},
                                  {"b\u00E4rte", "accepted", 5},
                                  {"latter", "accepted", 6}}}};
    const std::vector<LeaderRow> leaders = LeadersOf({round});
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_EQ(leaders[0].nines, 1);
    EXPECT_EQ(leaders[0].bestWord, "abbl\u00E4ttre");
    LeaderRow shorter;
    shorter.bestWord = "latter";
    shorter.bestWordPoints = 6;
    // Five tiles (six bytes) is shorter than six.
    EXPECT_FALSE(shorter.betterWord("b\u00E4rte", 5));
    const std::string page =
        ResultsPageHtml({round}, leaders, Season{1, "Season 1", "2024-04-01T00:00:00Z"}, leaders,
                        RunningTotalsOf({round}, WorkingList()));
    EXPECT_THAT(page, HasSubstr("BTA<br>BER<br>L\u00C4T"));
    // The word is marked as German; the page's own texts are English.
    EXPECT_THAT(page, HasSubstr("<caption>Round 1: <span lang=\"de\">ABBL\u00C4TTRE</span> "
                                "(Deutsch)</caption>"));
}

TEST(ResultsPage, HoldsTheRoundsTheLeadersAndTheChartAndNothingFromElsewhere) {
    const std::vector<RoundRecord> rounds = night();
    const std::vector<LeaderRow> leaders = Ranked(LeadersOf(rounds), WorkingList());
    const std::string page =
        ResultsPageHtml(rounds, leaders, Season{1, "Season 1", "2024-04-01T00:00:00Z"}, leaders,
                        RunningTotalsOf(rounds, WorkingList()));
    EXPECT_THAT(page, HasSubstr("<caption>Round 1 (20:00:00 UTC): STARTLING</caption>"));
    EXPECT_THAT(page, HasSubstr("TSA<br>RTL<br>GNI"));
    EXPECT_THAT(page, HasSubstr("<td>Ann</td><td class=\"n\">24</td><td>startling tart</td>"));
    EXPECT_THAT(page, HasSubstr("Season 1 (since 2024-04-01)"));
    // The page names its season, and has tonight's totals as a table beside the chart.
    EXPECT_THAT(page, HasSubstr("<title>Lexitile results: Season 1</title>"));
    EXPECT_THAT(page, HasSubstr("<h1>Lexitile results: Season 1</h1>"));
    EXPECT_THAT(page, HasSubstr("<h2>Tonight's totals</h2>\n<div class=\"scroll\"><table "
                                "class=\"leaders\">"));
    EXPECT_THAT(page, HasSubstr("<td>Ann</td><td class=\"n\">24</td><td class=\"n\">1</td>"
                                "<td class=\"n\">24.0</td><td class=\"n\">2</td>"
                                "<td>startling</td><td class=\"n\">1</td>"));
    EXPECT_THAT(page, HasSubstr("&lt;script&gt;alert(1)&lt;/script&gt;, &quot;x&quot;"));
    EXPECT_THAT(page, Not(HasSubstr("<script")));
    EXPECT_THAT(page, HasSubstr("name=\"viewport\""));
    // Nothing fetched: no source, link or import, and no address but the SVG namespace.
    for (const char* fetch : {"src=", "href=", "<link", "@import", "url("})
        EXPECT_THAT(page, Not(HasSubstr(fetch))) << fetch;
    const std::regex address("https?://");
    EXPECT_EQ(std::distance(std::sregex_iterator(page.begin(), page.end(), address),
                            std::sregex_iterator()),
              1);
    EXPECT_THAT(page, HasSubstr("xmlns=\"http://www.w3.org/2000/svg\""));
}

TEST(ResultsPage, ANightAndASeasonWithNothingYetSaySo) {
    const std::string page =
        ResultsPageHtml({}, {}, Season{2, "Winter League", "2024-12-01T00:00:00Z"}, {}, {});
    EXPECT_THAT(page, HasSubstr("<p>No rounds were played.</p>"));
    EXPECT_THAT(page, HasSubstr("<h2>Winter League (since 2024-12-01)</h2>\n"
                                "<p>No scores this season yet.</p>"));
    EXPECT_THAT(page, Not(HasSubstr("<table")));
}

TEST(ResultsPage, TheChartHasALineAPlayerAndTheLeadersStandOut) {
    const std::vector<RunningTotal> totals = RunningTotalsOf(night(), WorkingList());
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0].name, "Ann");
    EXPECT_EQ(totals[0].totals, (std::vector<long long>{24, 24}));
    EXPECT_EQ(totals[1].totals, (std::vector<long long>{0, 9}));
    const std::string svg = RunningTotalsSvg(totals);
    const std::regex line("<polyline class=\"player\"");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(svg.begin(), svg.end(), line), std::sregex_iterator()),
        3);
    EXPECT_THAT(svg, HasSubstr("data-player=\"Ann\" fill=\"none\" stroke=\"#c0392b\" "
                               "stroke-width=\"3\""));
    EXPECT_THAT(svg, HasSubstr(">Ann 24</text>"));

    WorkingList banned(Order::Sorted);
    banned.add("Ann");
    EXPECT_EQ(RunningTotalsOf(night(), banned).size(), 2u);
}

// Two leaders one point apart would have their names drawn over each other.
TEST(ResultsPage, TheLeadersNamesNeverOverlap) {
    const std::vector<RunningTotal> totals = {
        {"Ann", {50, 115}, true}, {"Bob", {55, 78}, true}, {"Cy", {30, 77}, true}};
    const std::string svg = RunningTotalsSvg(totals);
    const std::regex label("<text x=\"[0-9.]+\" y=\"([0-9.]+)\"[^>]*>(Ann|Bob|Cy) ");
    std::vector<double> ys;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), label);
         it != std::sregex_iterator(); ++it)
        ys.push_back(std::stod((*it)[1]));
    ASSERT_EQ(ys.size(), 3u);
    std::sort(ys.begin(), ys.end());
    EXPECT_GE(ys[1] - ys[0], 13);
    EXPECT_GE(ys[2] - ys[1], 13);
}

// Low scorers close together are moved up, never down under the x axis.
TEST(ResultsPage, NoNameHangsBelowTheXAxis) {
    const std::vector<RunningTotal> totals = {{"Ann", {60, 120}, true},
                                              {"Bob", {6, 12}, true},
                                              {"Cy", {5, 10}, true},
                                              {"Host", {4, 9}, false}};
    const std::string svg = RunningTotalsSvg(totals);
    std::smatch axis;
    ASSERT_TRUE(std::regex_search(
        svg, axis,
        std::regex("stroke=\"#444\"[^>]*><line[^>]*/><line x1=\"[0-9.]+\" y1=\"([0-9.]+)\"")));
    const double xAxis = std::stod(axis[1]);
    const std::regex label("<text x=\"[0-9.]+\" y=\"([0-9.]+)\"[^>]*>(Ann|Bob|Cy|Host) ");
    int seen = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), label);
         it != std::sregex_iterator(); ++it, ++seen)
        EXPECT_LE(std::stod((*it)[1]), xAxis + 18 / 3.0 + 0.1) << (*it)[2];
    EXPECT_EQ(seen, 4);
}

TEST(ResultsPage, TheCsvHasALineAPlayerARoundQuotedWhereNeeded) {
    EXPECT_EQ(RoundsCsv(night()),
              "round,started_utc,word,grid,player,points,accepted_words,round_status,language\r\n"
              "1,2024-05-01T20:00:00Z,STARTLING,TSARTLGNI,"
              "\"<script>alert(1)</script>, \"\"x\"\"\",3,sta,scored,en_US\r\n"
              "1,2024-05-01T20:00:00Z,STARTLING,TSARTLGNI,Ann,24,startling tart,scored,en_US\r\n"
              "2,2024-05-01T20:00:00Z,STARTLING,TSARTLGNI,Bob,9,pacemaker,scored,en_US\r\n");
}

// Two games in one night (a restart that began anew) both have a round 1: the page names each
// by its start too, and the CSV says which round was stopped rather than giving it 0 points.
TEST(ResultsPage, RoundsOfTheSameNumberAreToldApartAndAStoppedOneSaysSo) {
    std::vector<RoundRecord> rounds = night();
    rounds[1].startedUtc = "2024-05-01T21:30:05Z";
    rounds[1].number = 1;
    rounds[1].scored = false;
    const std::string page =
        ResultsPageHtml(rounds, {}, Season{1, "Season 1", "2024-04-01T00:00:00Z"}, {}, {});
    EXPECT_THAT(page, HasSubstr("<caption>Round 1 (20:00:00 UTC): STARTLING</caption>"));
    EXPECT_THAT(page, HasSubstr("<caption>Round 1 (21:30:05 UTC): STARTLING (stopped, not "
                                "scored)</caption>"));
    EXPECT_THAT(RoundsCsv(rounds),
                HasSubstr("1,2024-05-01T21:30:05Z,STARTLING,TSARTLGNI,Bob,,pacemaker,"
                          "\"stopped, not scored\",en_US\r\n"));
}

// A round of another language names it in the CSV, and its words on the page carry their
// language, whose own texts stay English.
TEST(ResultsPage, ARoundsWordsCarryItsLanguage) {
    RoundRecord round;
    round.number = 1;
    round.startedUtc = "2024-05-01T20:00:00Z";
    round.word = "\u017BEGLARSK\u0104";
    round.grid = "\u017BEGLARSK\u0104";
    round.language = "pl";
    PlayerRound player;
    player.name = "\u0141ukasz";
    player.points = 5;
    player.words = {{"\u017Cagle", "accepted", 5}};
    round.players = {player};
    EXPECT_EQ(RoundsCsv({round}),
              "round,started_utc,word,grid,player,points,accepted_words,round_status,language\r\n"
              "1,2024-05-01T20:00:00Z,\u017BEGLARSK\u0104,\u017BEGLARSK\u0104,\u0141ukasz,5,"
              "\u017Cagle,scored,pl\r\n");
    const std::string page = ResultsPageHtml({round}, {}, std::nullopt, {}, {}, std::nullopt);
    EXPECT_THAT(page, testing::HasSubstr("<html lang=\"en\">"));
    EXPECT_THAT(page, testing::HasSubstr("<span lang=\"pl\">\u017BEGLARSK\u0104</span>"));
    EXPECT_THAT(page, testing::HasSubstr("<span lang=\"pl\">\u017Cagle</span>"));
    EXPECT_THAT(page, testing::HasSubstr("\u0141ukasz"));
}

}  // namespace

namespace {

// A round the card was closed on is shown as such, and adds to nobody's totals.
TEST(ResultsPage, AStoppedRoundIsShownAndCountsForNobody) {
    std::vector<RoundRecord> rounds = night();
    rounds[1].scored = false;
    const std::vector<LeaderRow> leaders = Ranked(LeadersOf(rounds), WorkingList());
    EXPECT_TRUE(std::none_of(leaders.begin(), leaders.end(),
                             [](const LeaderRow& row) { return row.name == "Bob"; }));
    const std::vector<RunningTotal> totals = RunningTotalsOf(rounds, WorkingList());
    EXPECT_TRUE(std::none_of(totals.begin(), totals.end(),
                             [](const RunningTotal& line) { return line.name == "Bob"; }));
    const std::string page = ResultsPageHtml(
        rounds, leaders, Season{1, "Season 1", "2024-04-01T00:00:00Z"}, leaders, totals);
    EXPECT_THAT(
        page,
        HasSubstr("<caption>Round 2 (20:00:00 UTC): STARTLING (stopped, not scored)</caption>"));
}

}  // namespace
