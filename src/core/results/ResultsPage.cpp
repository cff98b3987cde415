// The results page to share: see ResultsPage.h.
#include "core/results/ResultsPage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "core/results/Leaderboard.h"
#include "core/results/RoundLanguage.h"
#include "core/results/TotalsChart.h"
#include "core/rules/Languages.h"
#include "core/rules/Verdict.h"

namespace lexitile {

namespace {
namespace fs = std::filesystem;

// The page's own English texts, pasted into the HTML without escaping. Any text that comes from
// the store or from players goes through escaped() instead.
const char* const kTitle = "Lexitile results";
const char* const kTonight = "Tonight's rounds";
const char* const kNoRounds = "No rounds were played.";
const char* const kStopped = " (stopped, not scored)";
// acceptedWords swaps the "%d" with std::string::replace rather than printf, so this text must
// keep exactly one "%d". For example, two hidden words give " ... and 2 more".
const char* const kAndMore = " ... and %d more";
// The CSV's last column: a stopped round's players scored nothing, which is not 0 points.
const char* const kCsvScored = "scored";
// Written through csvField like any other field. Because it holds a comma, it comes out quoted:
// "stopped, not scored".
const char* const kCsvStopped = "stopped, not scored";
const char* const kChartHeading = "Running totals";
const char* const kTonightTotals = "Tonight's totals";
const char* const kNoSeason = "No season has been played yet.";
// Not part of the page: SaveResultsPage returns it, with the asked-for name appended, as its
// failure text.
const char* const kNoSeasonNamed = "There is no season named ";

// Small enough for a phone, with no font, script or picture from elsewhere.
// Small enough for a phone, with no font, script or picture from elsewhere; no text smaller
// than 12 CSS pixels at any width.
const char* const kStyle =
    "body{font-family:sans-serif;font-size:16px;margin:0 auto;max-width:48em;padding:0.5em;"
    "color:#111}"
    "h1{font-size:1.4em}h2{font-size:1.15em;margin-top:1.5em}"
    ".scroll{overflow-x:auto}table{border-collapse:collapse;margin:0.4em 0;width:100%}"
    "th,td{border:1px solid #bbb;padding:0.2em 0.4em;text-align:left}"
    "td.n,th.n{text-align:right}caption{text-align:left;font-weight:bold}"
    ".grid{font-family:monospace;letter-spacing:0.3em}"
    "svg.chart{display:block;width:100%;min-width:374px;max-width:640px;height:auto}";

// The chart is drawn in its own units and scaled to the page's width; it is never drawn
// narrower than makes its labels 12 CSS pixels high (a narrow screen scrolls it instead).
constexpr int kChartWidth = 560, kChartHeight = 340, kChartFont = 18;
// Labels at the ends of lines are kept at least 20 chart units apart (the 18-unit font plus 2), so
// two names never overprint vertically.
constexpr double kChartLabelSpacing = kChartFont + 2;

// Replaces, byte by byte, the five characters that matter in element text and in double-quoted
// attributes; every other byte, including each byte of a multibyte UTF-8 character, is copied
// unchanged. For example, Tom & "Jo" becomes Tom &amp; &quot;Jo&quot;. The same output serves both
// text and attribute values such as data-player.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Returns the field unchanged, so an empty one stays empty, unless it holds a comma, a quote, a CR
// or an LF. In that case it is wrapped in quotes and each inner quote is doubled: say "hi" becomes
// "say ""hi""".
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// One decimal place through snprintf, so 12.345 gives "12.3". Used both for averages in the tables
// and for every SVG coordinate.
std::string fixed1(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A word the card never says is left out, and counted.
std::string acceptedWords(const PlayerRound& player, const WordSet* neverSay) {
    // Joins the accepted words with single spaces, in stored order. Words with any other verdict
    // are dropped without a trace. Accepted words found in neverSay are dropped but counted. A
    // null neverSay hides nothing, which is how RoundsCsv calls it. For example, accepted CAT, DOG
    // and one hidden word give "CAT DOG ... and 1 more".
    std::string words;
    int unsaid = 0;
    for (const JudgedWord& word : player.words) {
        if (!IsAccepted(word.verdict))
            continue;
        if (neverSay && neverSay->contains(word.word)) {
            ++unsaid;
            continue;
        }
        if (!words.empty())
            words += ' ';
        words += word.word;
    }
    if (unsaid > 0) {
        std::string more = kAndMore;
        words += more.replace(more.find("%d"), 2, std::to_string(unsaid));
    }
    return words;
}

// A best word found in neverSay is blanked, not counted, because a leaderboard cell holds one word
// only. A null list shows every word.
std::string sayable(const std::string& word, const WordSet* neverSay) {
    return neverSay && neverSay->contains(word) ? std::string() : word;
}

// Escaped here because the note carries a language's name. It is empty for US English, so English
// captions gain nothing.
std::string languageNote(const RoundRecord& round) {
    return escaped(LanguageNote(round.language));
}

// A round's words (escaped already) marked with their language, so a browser reads, breaks
// and speaks them as that language; the page's own texts are English. English rounds stand
// as they always have.
std::string inLanguage(const RoundRecord& round, const std::string& html) {
    // Compares by address, because LanguageOf hands back a reference to a shared Language object.
    // Empty html gets no span, so an empty cell stays empty. Underscores in the code become
    // hyphens for the lang attribute: a code pt_BR gives lang="pt-BR".
    const Language& language = LanguageOf(round.language);
    if (&language == &UsEnglish() || html.empty())
        return html;
    std::string tag(language.code);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return "<span lang=\"" + tag + "\">" + html + "</span>";
}

// The grid's three rows, as the players saw them.
std::string gridHtml(const std::string& grid) {
    // The grid holds nine characters, in rows of three. CharacterBytes is used here as the byte
    // length of the first n characters, so each cut falls on a character boundary even when a tile
    // is several bytes long. Each row is escaped on its own, and the rows are joined with <br>.
    std::string out;
    for (std::size_t row = 0; row < 3; ++row) {
        if (row > 0)
            out += "<br>";
        // Three characters a row: a tile of another language is more than one byte.
        const std::size_t from = CharacterBytes(grid, row * 3);
        out += escaped(grid.substr(from, CharacterBytes(grid.substr(from), 3)));
    }
    return out;
}

// A round's number alone can come twice in a night (a new game after a restart): its start
// time tells them apart.
std::string roundName(const RoundRecord& round) {
    // Only a stamp shaped exactly like YYYY-MM-DDTHH:MM:SSZ (20 characters) is cut down to
    // "HH:MM:SS UTC". Any other form is shown whole, and an empty stamp leaves just "Round N".
    const std::string& started = round.startedUtc;
    const std::string time = started.size() == 20 && started[10] == 'T' && started[19] == 'Z'
                                 ? started.substr(11, 8) + " UTC"
                                 : started;
    const std::string number = "Round " + std::to_string(round.number);
    return time.empty() ? number : number + " (" + escaped(time) + ")";
}

void roundsHtml(std::string& page, const std::vector<RoundRecord>& rounds,
                const WordSet* neverSay) {
    // The heading is always written; with no rounds, a single sentence stands under it.
    page += "<h2>" + std::string(kTonight) + "</h2>\n";
    if (rounds.empty()) {
        page += "<p>" + std::string(kNoRounds) + "</p>\n";
        return;
    }
    for (const RoundRecord& round : rounds) {
        // The grid cell spans the header row plus one row per player, with a minimum of one player
        // row so that the "Nobody answered" row is covered as well. Three players give rowspan 4;
        // none gives 2.
        page += "<div class=\"scroll\"><table class=\"round\"><caption>" + roundName(round) + ": " +
                inLanguage(round, escaped(round.word)) + languageNote(round) +
                (round.scored ? "" : kStopped) +
                "</caption>\n<tr><td class=\"grid\" rowspan=\"" +
                std::to_string(std::max<std::size_t>(1, round.players.size()) + 1) + "\">" +
                inLanguage(round, gridHtml(round.grid)) +
                "</td><th>Player</th><th class=\"n\">Points</th><th>Accepted words</th></tr>\n";
        // Sorts pointers, not copies, most points first. stable_sort keeps the stored order among
        // players with equal points.
        std::vector<const PlayerRound*> players;
        for (const PlayerRound& player : round.players)
            players.push_back(&player);
        std::stable_sort(players.begin(), players.end(),
                         [](const auto* a, const auto* b) { return a->points > b->points; });
        for (const PlayerRound* player : players)
            page += "<tr><td>" + escaped(player->name) + "</td><td class=\"n\">" +
                    std::to_string(player->points) + "</td><td>" +
                    inLanguage(round, escaped(acceptedWords(*player, neverSay))) + "</td></tr>\n";
        // With no players, a single row spans the three player columns beside the grid.
        if (players.empty())
            page += "<tr><td colspan=\"3\">Nobody answered</td></tr>\n";
        page += "</table></div>\n";
    }
}

// One line a player, best first, as the results window's boards have them.
void leaderTableHtml(std::string& page, const std::vector<LeaderRow>& leaders,
                     const WordSet* neverSay) {
    // The same columns serve tonight's, the season's and the community boards.
    page +=
        "<div class=\"scroll\"><table class=\"leaders\">\n<tr><th class=\"n\">#</th>"
        "<th>Player</th><th class=\"n\">Points</th><th class=\"n\">Rounds</th>"
        "<th class=\"n\">Average</th><th class=\"n\">Words</th><th>Best word</th>"
        "<th class=\"n\">Nine-letter words</th></tr>\n";
    // The rank is the row's position plus one, so the caller must pass rows already ranked. Tied
    // players still get different numbers.
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        const LeaderRow& row = leaders[i];
        // The average comes from averagePoints and is shown with one decimal. The best word passes
        // through sayable, so a hidden one leaves its cell empty.
        page += "<tr><td class=\"n\">" + std::to_string(i + 1) + "</td><td>" + escaped(row.name) +
                "</td><td class=\"n\">" + std::to_string(row.points) + "</td><td class=\"n\">" +
                std::to_string(row.rounds) + "</td><td class=\"n\">" + fixed1(row.averagePoints()) +
                "</td><td class=\"n\">" + std::to_string(row.wordsAccepted) + "</td><td>" +
                escaped(sayable(row.bestWord, neverSay)) + "</td><td class=\"n\">" +
                std::to_string(row.nines) + "</td></tr>\n";
    }
    page += "</table></div>\n";
}

void leadersHtml(std::string& page, const std::optional<Season>& season,
                 const std::vector<LeaderRow>& leaders, const WordSet* neverSay) {
    // Without a season, a plain "Season" heading and kNoSeason are written, and nothing more.
    if (!season) {
        page += "<h2>Season</h2>\n<p>" + std::string(kNoSeason) + "</p>\n";
        return;
    }
    // The date is the first ten characters of the season's start stamp, that is, its date part
    // when the stamp is ISO-8601.
    page += "<h2>" + escaped(season->name) + " (since " +
            escaped(season->startedUtc.substr(0, 10)) + ")</h2>\n";
    // A season with no scores yet gets kNoSeasonScores, the same text the leaderboard code
    // declares.
    if (leaders.empty()) {
        page += "<p>" + std::string(kNoSeasonScores) + "</p>\n";
        return;
    }
    leaderTableHtml(page, leaders, neverSay);
}

// The community's views, as the results window's community tab has them: tonight across every
// host (each round naming its host and world), this season, all time; and, first, why they are
// not up to date when they are not.
const char* const kCommunity = "Community";
const char* const kCommunityTonight = "Community: tonight";
const char* const kCommunityAllTime = "Community: all time";
// Six headings, matching the six cells that communityHtml writes for each hosted round.
const char* const kCommunityRoundColumns[] = {"Started", "Host",    "World",
                                              "Word",    "Players", "Top score"};

void communityHtml(std::string& page, const CommunityPage& community, const WordSet* neverSay) {
    // The lag notice is written even when nothing could be read. When read is false, the section
    // ends after it.
    page += "<h2 id=\"community\">" + std::string(kCommunity) + "</h2>\n";
    if (!community.notUpToDate.empty())
        page += "<p class=\"lag\">" + escaped(community.notUpToDate) + "</p>\n";
    if (!community.read)
        return;
    page += "<h2>" + std::string(kCommunityTonight) + "</h2>\n";
    if (community.tonight.empty()) {
        page += "<p>" + std::string(kNoRounds) + "</p>\n";
    } else {
        page += "<div class=\"scroll\"><table class=\"community-rounds\">\n<tr>";
        for (const char* column : kCommunityRoundColumns)
            page += "<th>" + std::string(column) + "</th>";
        page += "</tr>\n";
        for (const CommunityRound& hosted : community.tonight) {
            const RoundRecord& round = hosted.round;
            // The first player with the highest points wins the top spot, because the strict >
            // keeps the earliest on ties. A round without players leaves the Top score cell empty.
            const PlayerRound* top = nullptr;
            for (const PlayerRound& player : round.players) {
                if (!top || player.points > top->points)
                    top = &player;
            }
            // The start stamp is shown whole here, not shortened as in roundName.
            page += "<tr><td>" + escaped(round.startedUtc) + "</td><td>" + escaped(hosted.host) +
                    "</td><td>" + escaped(round.world) + "</td><td>" +
                    inLanguage(round, escaped(round.word)) + languageNote(round) +
                    (round.scored ? "" : kStopped) + "</td><td class=\"n\">" +
                    std::to_string(round.players.size()) + "</td><td>" +
                    (top ? escaped(top->name) + " " + std::to_string(top->points) : "") +
                    "</td></tr>\n";
        }
        page += "</table></div>\n";
    }
    // The season and all-time boards are ranked again by CommunityRanked each time the page is
    // built.
    if (!community.season) {
        page += "<h2>" + std::string(kCommunity) + ": Season</h2>\n<p>" + kNoSeason + "</p>\n";
    } else {
        page += "<h2>" + std::string(kCommunity) + ": " + escaped(community.season->name) +
                " (since " + escaped(community.season->startedUtc.substr(0, 10)) + ")</h2>\n";
        if (community.seasonLeaders.empty())
            page += "<p>" + std::string(kNoSeasonScores) + "</p>\n";
        else
            leaderTableHtml(page, CommunityRanked(community.seasonLeaders), neverSay);
    }
    // An all-time board with no rows reuses the "No rounds" text.
    page += "<h2>" + std::string(kCommunityAllTime) + "</h2>\n";
    if (community.allTime.empty())
        page += "<p>" + std::string(kNoRounds) + "</p>\n";
    else
        leaderTableHtml(page, CommunityRanked(community.allTime), neverSay);
}

// Written beside the target and renamed over it, so a half-written page never stands there.
std::optional<std::string> replaceWith(const fs::path& path, const std::string& bytes) {
    // The temporary file is the target's path plus ".tmp". O_TRUNC clears any stale copy left by
    // an earlier failure, and the 0644 mode is still subject to the umask.
    const fs::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return path.string() + ": " + std::strerror(errno);
    std::size_t done = 0;
    // Loops until every byte is written: a short write resumes where it stopped, and EINTR
    // retries. A return of 0 is treated as a failure, so the loop cannot spin.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // errno is copied before close and unlink run, since either could overwrite it.
            const std::string error = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return path.string() + ": " + error;
        }
        done += static_cast<std::size_t>(n);
    }
    // fsync runs before rename, so the data is on disk before the target's name points to it. On
    // POSIX, rename within one directory replaces the old page in a single step. The conditions
    // short-circuit, so close and rename run only if the steps before them succeeded.
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string error = std::strerror(errno);
        ::unlink(temporary.c_str());
        return path.string() + ": " + error;
    }
    return std::nullopt;
}
}  // namespace

std::string RunningTotalsSvg(const std::vector<RunningTotal>& totals) {
    // ChartOf chooses the lines and both axis scales (top and step). Everything below is drawn in
    // the fixed 560 by 340 viewBox, over a white rectangle so the chart stays readable on any page
    // background.
    const TotalsChart chart = ChartOf(totals);
    std::string svg = "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      std::to_string(kChartWidth) + " " + std::to_string(kChartHeight) +
                      "\" role=\"img\" aria-label=\"" + kChartHeading + "\">\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(kChartWidth) + "\" height=\"" +
           std::to_string(kChartHeight) + "\" fill=\"#ffffff\"/>\n";
    const std::string font =
        "font-family=\"sans-serif\" font-size=\"" + std::to_string(kChartFont) + "\"";
    // With no lines, a centred message closes the drawing, and no axes are drawn.
    if (chart.lines.empty()) {
        svg += "<text x=\"" + std::to_string(kChartWidth / 2) + "\" y=\"" +
               std::to_string(kChartHeight / 2) + "\" " + font +
               " fill=\"#222\" text-anchor=\"middle\">" + kNoRoundsYet + "</text>\n</svg>\n";
        return svg;
    }
    // kRight leaves room for the names at the lines' ends. The plot area is 560-56-170 = 334 units
    // wide and 340-16-40 = 284 units high.
    constexpr int kLeft = 56, kRight = 170, kTop = 16, kBottom = 40;
    const double plotW = kChartWidth - kLeft - kRight, plotH = kChartHeight - kTop - kBottom;
    // x maps rounds 0..rounds.top across the plot. y flips the points so that 0 sits at the
    // bottom: y(0) = 16+284 = 300. With points.top 40, y(20) = 300-142 = 158.
    const auto x = [&](long long r) {
        return kLeft + plotW * static_cast<double>(r) / static_cast<double>(chart.rounds.top);
    };
    const auto y = [&](long long v) {
        return kTop + plotH -
               plotH * static_cast<double>(v) / static_cast<double>(chart.points.top);
    };
    // Whole-number ticks on both axes, with a faint line across at each total.
    svg += "<g stroke=\"#ddd\" stroke-width=\"1\">";
    // The faint lines start at the first step, because 0 is drawn as the x axis itself.
    for (long long v = chart.points.step; v <= chart.points.top; v += chart.points.step)
        svg += "<line x1=\"" + std::to_string(kLeft) + "\" y1=\"" + fixed1(y(v)) + "\" x2=\"" +
               fixed1(x(chart.rounds.top)) + "\" y2=\"" + fixed1(y(v)) + "\"/>";
    // The y axis runs from kTop down to y(0); the x axis runs along y(0) to the last round.
    svg += "</g>\n<g stroke=\"#444\" stroke-width=\"1\"><line x1=\"" + std::to_string(kLeft) +
           "\" y1=\"" + std::to_string(kTop) + "\" x2=\"" + std::to_string(kLeft) + "\" y2=\"" +
           fixed1(y(0)) + "\"/><line x1=\"" + std::to_string(kLeft) + "\" y1=\"" + fixed1(y(0)) +
           "\" x2=\"" + fixed1(x(chart.rounds.top)) + "\" y2=\"" + fixed1(y(0)) + "\"/></g>\n";
    svg += "<g " + font + " fill=\"#222\">";
    // Point labels start at 0 and are right-aligned 6 units left of the axis. Adding a third of
    // the font size (6 units) brings each label's middle level with its tick.
    for (long long v = 0; v <= chart.points.top; v += chart.points.step)
        svg += "<text class=\"tick\" x=\"" + std::to_string(kLeft - 6) + "\" y=\"" +
               fixed1(y(v) + kChartFont / 3.0) + "\" text-anchor=\"end\">" + std::to_string(v) +
               "</text>";
    // Round labels sit 22 units under the x axis, one at each step.
    for (long long r = chart.rounds.step; r <= chart.rounds.top; r += chart.rounds.step)
        svg += "<text class=\"tick\" x=\"" + fixed1(x(r)) + "\" y=\"" +
               fixed1(y(0) + kChartFont + 4) + "\" text-anchor=\"middle\">" + std::to_string(r) +
               "</text>";
    svg += "</g>\n";
    // Every line's name at its end, moved apart where totals are close, and kept on the chart.
    std::vector<std::pair<double, std::size_t>> labels;
    // Each label starts at the y of its line's final total plus 6, and the labels are sorted from
    // the top down. A forward pass pushes each label at least 20 units below the one above it.
    for (std::size_t i = 0; i < chart.lines.size(); ++i)
        labels.emplace_back(y(chart.lines[i].totals.back()) + kChartFont / 3.0, i);
    std::sort(labels.begin(), labels.end());
    for (std::size_t i = 1; i < labels.size(); ++i)
        labels[i].first = std::max(labels[i].first, labels[i - 1].first + kChartLabelSpacing);
    // No lower than a total of 0 would sit: below it a name hangs under the x axis.
    const double lowest = y(0) + kChartFont / 3.0;
    // A backward pass caps the last label at lowest (306) and each earlier label at 20 units above
    // the next. For three labels all at 306: the forward pass gives 306, 326, 346, and the
    // backward pass gives 266, 286, 306.
    for (std::size_t i = labels.size(); i-- > 0;)
        labels[i].first =
            std::min(labels[i].first,
                     i + 1 == labels.size() ? lowest : labels[i + 1].first - kChartLabelSpacing);
    // Maps the sorted positions back to each line's index.
    std::vector<double> labelY(chart.lines.size());
    for (const auto& [at, line] : labels)
        labelY[line] = at;
    // The last first, so that the leader's line lies on top.
    for (std::size_t i = chart.lines.size(); i-- > 0;) {
        const RunningTotal& line = chart.lines[i];
        const char* colour = kLineColours[i];
        std::string points = fixed1(x(0)) + "," + fixed1(y(0));
        for (std::size_t r = 0; r < line.totals.size(); ++r)
            points +=
                " " + fixed1(x(static_cast<long long>(r) + 1)) + "," + fixed1(y(line.totals[r]));
        svg += "<polyline class=\"player\" data-player=\"" + escaped(line.name) +
               "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
               (line.top ? "3" : "1.5") + "\" points=\"" + points + "\"/>\n";
        svg += "<text x=\"" + fixed1(x(static_cast<long long>(line.totals.size())) + 6) +
               "\" y=\"" + fixed1(labelY[i]) + "\" " + font + " fill=\"" + colour + "\">" +
               escaped(line.name) + " " + std::to_string(line.totals.back()) + "</text>\n";
    }
    svg += "</svg>\n";
    // The others note is a paragraph after the closing </svg>, outside the drawing.
    if (chart.others > 0)
        svg += "<p class=\"others\">" + OthersText(chart.others) + "</p>\n";
    return svg;
}

std::string ResultsPageHtml(const std::vector<RoundRecord>& rounds,
                            const std::vector<LeaderRow>& tonightLeaders,
                            const std::optional<Season>& season,
                            const std::vector<LeaderRow>& seasonLeaders,
                            const std::vector<RunningTotal>& totals,
                            const std::optional<CommunityPage>& community,
                            const WordSet* neverSay) {
    // The season name is escaped before it goes into both <title> and <h1>.
    const std::string title =
        std::string(kTitle) + (season ? ": " + escaped(season->name) : std::string());
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>" +
        title + "</title>\n<style>" + kStyle + "</style></head>\n<body>\n<h1>" + title + "</h1>\n";
    // The date comes from the first round's stamp, the count reads "1 round" or "N rounds", and
    // there is no line at all when there are no rounds.
    if (!rounds.empty())
        page += "<p>" + escaped(rounds.front().startedUtc.substr(0, 10)) + ", " +
                std::to_string(rounds.size()) + (rounds.size() == 1 ? " round" : " rounds") +
                "</p>\n";
    // Tonight's totals and the chart are left out when empty; the rounds and season sections
    // always appear and say when they are empty.
    if (!tonightLeaders.empty()) {
        page += "<h2>" + std::string(kTonightTotals) + "</h2>\n";
        leaderTableHtml(page, tonightLeaders, neverSay);
    }
    if (!totals.empty())
        page += "<h2>" + std::string(kChartHeading) + "</h2>\n<div class=\"scroll\">" +
                RunningTotalsSvg(totals) + "</div>\n";
    roundsHtml(page, rounds, neverSay);
    leadersHtml(page, season, seasonLeaders, neverSay);
    if (community)
        communityHtml(page, *community, neverSay);
    page += "</body></html>\n";
    return page;
}

std::string RoundsCsv(const std::vector<RoundRecord>& rounds) {
    // Lines end in CRLF. There is one line per player, so a round without players writes no line.
    std::string csv =
        "round,started_utc,word,grid,player,points,accepted_words,round_status,language\r\n";
    for (const RoundRecord& round : rounds) {
        // A stopped round's points are left empty: nobody scored 0, nobody was scored.
        for (const PlayerRound& player : round.players)
            csv += std::to_string(round.number) + "," + round.startedUtc + "," +
                   csvField(round.word) + "," + csvField(round.grid) + "," + csvField(player.name) +
                   "," + (round.scored ? std::to_string(player.points) : std::string()) + "," +
                   csvField(acceptedWords(player, nullptr)) + "," +
                   csvField(round.scored ? kCsvScored : kCsvStopped) + "," +
                   csvField(round.language) + "\r\n";
    }
    return csv;
}

std::vector<LeaderRow> CommunityRanked(const std::vector<CommunityLeader>& leaders) {
    std::vector<LeaderRow> rows;
    rows.reserve(leaders.size());
    for (const CommunityLeader& leader : leaders) {
        // The world is appended to the name before ranking. The same name from two worlds
        // therefore stays two rows, and name ties break on the world too. The freshly built
        // WorkingList is passed as Ranked's banned list.
        LeaderRow row = leader.row;
        row.name += " (" + leader.world + ")";
        rows.push_back(std::move(row));
    }
    return Ranked(std::move(rows), WorkingList(Order::Sorted));
}

std::optional<std::string> SaveResultsPage(ResultsStore& store, const fs::path& html,
                                           const std::optional<std::string>& seasonName,
                                           const WorkingList& banned,
                                           const std::optional<CommunityPage>& community,
                                           const WordSet* neverSay) {
    // An unknown season name fails before any file is written. With no name, the current season is
    // used, and when there is none the page says so.
    std::optional<Season> season =
        seasonName ? store.findSeason(*seasonName) : store.currentSeason();
    if (seasonName && !season)
        return kNoSeasonNamed + *seasonName;
    // Tonight's totals, the season board and the running totals all leave out the banned.
    const std::vector<LeaderRow> leaders =
        season ? Ranked(store.seasonLeaders(season->id), banned) : std::vector<LeaderRow>();
    const std::vector<RoundRecord> rounds = store.tonight();
    // The HTML is written first; if it fails, the CSV is not attempted.
    if (auto failure = replaceWith(
            html, ResultsPageHtml(rounds, Ranked(LeadersOf(rounds), banned), season, leaders,
                                  RunningTotalsOf(rounds, banned), community, neverSay)))
        return failure;
    // The CSV takes the page's name with its extension swapped: results.html gives results.csv.
    // Each file is replaced on its own, so a CSV failure leaves the new page beside the old CSV.
    fs::path csv = html;
    csv.replace_extension(".csv");
    return replaceWith(csv, RoundsCsv(rounds));
}

}  // namespace lexitile
