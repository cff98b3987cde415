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

namespace lexitile {

namespace {
namespace fs = std::filesystem;

const char* const kTitle = "Lexitile results";
const char* const kTonight = "Tonight's rounds";
const char* const kNoRounds = "No rounds were played.";
const char* const kChartHeading = "Running totals";
const char* const kNoSeason = "No season has been played yet.";
const char* const kNoSeasonNamed = "There is no season named ";

// Small enough for a phone, with no font, script or picture from elsewhere.
const char* const kStyle =
    "body{font-family:sans-serif;margin:0 auto;max-width:48em;padding:0.5em;color:#111}"
    "h1{font-size:1.4em}h2{font-size:1.15em;margin-top:1.5em}"
    ".scroll{overflow-x:auto}table{border-collapse:collapse;margin:0.4em 0;width:100%}"
    "th,td{border:1px solid #bbb;padding:0.2em 0.4em;text-align:left}"
    "td.n,th.n{text-align:right}caption{text-align:left;font-weight:bold}"
    ".grid{font-family:monospace;letter-spacing:0.3em}svg{max-width:100%;height:auto}";

// Leaders in strong colours, everybody else in grey.
const char* const kLeaderColours[] = {"#c0392b", "#2471a3", "#1e8449"};
const char* const kOthersColour = "#aaaaaa";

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

std::string fixed1(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string acceptedWords(const PlayerRound& player) {
    std::string words;
    for (const JudgedWord& word : player.words) {
        if (word.verdict != "accepted")
            continue;
        if (!words.empty())
            words += ' ';
        words += word.word;
    }
    return words;
}

// The grid's three rows, as the players saw them.
std::string gridHtml(const std::string& grid) {
    std::string out;
    for (std::size_t row = 0; row < 3; ++row) {
        if (row > 0)
            out += "<br>";
        out += escaped(grid.substr(std::min(grid.size(), row * 3), 3));
    }
    return out;
}

void roundsHtml(std::string& page, const std::vector<RoundRecord>& rounds) {
    page += "<h2>" + std::string(kTonight) + "</h2>\n";
    if (rounds.empty()) {
        page += "<p>" + std::string(kNoRounds) + "</p>\n";
        return;
    }
    for (const RoundRecord& round : rounds) {
        page += "<div class=\"scroll\"><table class=\"round\"><caption>Round " +
                std::to_string(round.number) + ": " + escaped(round.word) +
                "</caption>\n<tr><td class=\"grid\" rowspan=\"" +
                std::to_string(std::max<std::size_t>(1, round.players.size()) + 1) + "\">" +
                gridHtml(round.grid) +
                "</td><th>Player</th><th class=\"n\">Points</th><th>Accepted words</th></tr>\n";
        std::vector<const PlayerRound*> players;
        for (const PlayerRound& player : round.players)
            players.push_back(&player);
        std::stable_sort(players.begin(), players.end(),
                         [](const auto* a, const auto* b) { return a->points > b->points; });
        for (const PlayerRound* player : players)
            page += "<tr><td>" + escaped(player->name) + "</td><td class=\"n\">" +
                    std::to_string(player->points) + "</td><td>" + escaped(acceptedWords(*player)) +
                    "</td></tr>\n";
        if (players.empty())
            page += "<tr><td colspan=\"3\">Nobody answered</td></tr>\n";
        page += "</table></div>\n";
    }
}

void leadersHtml(std::string& page, const std::optional<Season>& season,
                 const std::vector<LeaderRow>& leaders) {
    if (!season) {
        page += "<h2>Season</h2>\n<p>" + std::string(kNoSeason) + "</p>\n";
        return;
    }
    page += "<h2>" + escaped(season->name) + " (since " +
            escaped(season->startedUtc.substr(0, 10)) + ")</h2>\n";
    if (leaders.empty()) {
        page += "<p>" + std::string(kNoSeasonScores) + "</p>\n";
        return;
    }
    page +=
        "<div class=\"scroll\"><table class=\"leaders\">\n<tr><th class=\"n\">#</th>"
        "<th>Player</th><th class=\"n\">Points</th><th class=\"n\">Rounds</th>"
        "<th class=\"n\">Average</th><th class=\"n\">Words</th><th>Best word</th>"
        "<th class=\"n\">Nine-letter words</th></tr>\n";
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        const LeaderRow& row = leaders[i];
        page += "<tr><td class=\"n\">" + std::to_string(i + 1) + "</td><td>" + escaped(row.name) +
                "</td><td class=\"n\">" + std::to_string(row.points) + "</td><td class=\"n\">" +
                std::to_string(row.rounds) + "</td><td class=\"n\">" + fixed1(row.averagePoints()) +
                "</td><td class=\"n\">" + std::to_string(row.wordsAccepted) + "</td><td>" +
                escaped(row.bestWord) + "</td><td class=\"n\">" + std::to_string(row.nines) +
                "</td></tr>\n";
    }
    page += "</table></div>\n";
}

// Written beside the target and renamed over it, so a half-written page never stands there.
std::optional<std::string> replaceWith(const fs::path& path, const std::string& bytes) {
    const fs::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return path.string() + ": " + std::strerror(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const std::string error = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return path.string() + ": " + error;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string error = std::strerror(errno);
        ::unlink(temporary.c_str());
        return path.string() + ": " + error;
    }
    return std::nullopt;
}
}  // namespace

std::string RunningTotalsSvg(const std::vector<RunningTotal>& totals) {
    constexpr int kWidth = 640, kHeight = 320, kLeft = 48, kRight = 120, kTop = 16, kBottom = 32;
    constexpr double kLabelSpacing = 13;  // the labels' 12-pixel font, and a pixel between
    long long highest = 1;
    std::size_t rounds = 0;
    for (const RunningTotal& line : totals) {
        highest = std::max(highest, line.totals.empty() ? 0 : line.totals.back());
        // One more place: every line starts from nothing before the first round.
        rounds = std::max(rounds, line.totals.size() + 1);
    }
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    const auto x = [&](std::size_t r) {
        return kLeft + (rounds <= 1
                            ? plotW / 2
                            : plotW * static_cast<double>(r) / static_cast<double>(rounds - 1));
    };
    const auto y = [&](long long v) {
        return kTop + plotH - plotH * static_cast<double>(v) / static_cast<double>(highest);
    };
    std::string svg = "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      std::to_string(kWidth) + " " + std::to_string(kHeight) +
                      "\" role=\"img\" aria-label=\"" + kChartHeading + "\">\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
           std::to_string(kHeight) + "\" fill=\"#ffffff\"/>\n";
    // Axes, with the highest total and the rounds marked.
    svg += "<g stroke=\"#444\" stroke-width=\"1\"><line x1=\"" + std::to_string(kLeft) +
           "\" y1=\"" + std::to_string(kTop) + "\" x2=\"" + std::to_string(kLeft) + "\" y2=\"" +
           std::to_string(kHeight - kBottom) + "\"/><line x1=\"" + std::to_string(kLeft) +
           "\" y1=\"" + std::to_string(kHeight - kBottom) + "\" x2=\"" +
           std::to_string(kWidth - kRight) + "\" y2=\"" + std::to_string(kHeight - kBottom) +
           "\"/></g>\n";
    svg += "<g font-family=\"sans-serif\" font-size=\"12\" fill=\"#222\">";
    svg += "<text x=\"" + std::to_string(kLeft - 4) + "\" y=\"" + std::to_string(kTop + 4) +
           "\" text-anchor=\"end\">" + std::to_string(highest) + "</text>";
    svg += "<text x=\"" + std::to_string(kLeft - 4) + "\" y=\"" +
           std::to_string(kHeight - kBottom) + "\" text-anchor=\"end\">0</text>";
    for (std::size_t r = 1; r < rounds; ++r)
        svg += "<text x=\"" + fixed1(x(r)) + "\" y=\"" + std::to_string(kHeight - kBottom + 16) +
               "\" text-anchor=\"middle\">" + std::to_string(r) + "</text>";
    svg += "</g>\n";
    // The leaders' names at the ends of their lines, moved apart where their totals are close.
    std::vector<std::pair<double, std::size_t>> labels;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        if (totals[i].top && !totals[i].totals.empty())
            labels.emplace_back(y(totals[i].totals.back()) + 4, i);
    }
    std::sort(labels.begin(), labels.end());
    for (std::size_t i = 1; i < labels.size(); ++i)
        labels[i].first = std::max(labels[i].first, labels[i - 1].first + kLabelSpacing);
    std::vector<double> labelY(totals.size());
    for (const auto& [at, line] : labels)
        labelY[line] = at;
    // The others first, so that the leaders' lines lie on top.
    std::size_t leader = 0;
    std::string leaders;
    std::string others;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const RunningTotal& line = totals[i];
        const char* colour = line.top ? kLeaderColours[leader++ % 3] : kOthersColour;
        std::string points = fixed1(x(0)) + "," + fixed1(y(0));
        for (std::size_t r = 0; r < line.totals.size(); ++r)
            points += " " + fixed1(x(r + 1)) + "," + fixed1(y(line.totals[r]));
        std::string drawn = "<polyline class=\"player\" data-player=\"" + escaped(line.name) +
                            "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
                            (line.top ? "3" : "1.5") + "\" points=\"" + points + "\"/>\n";
        if (line.top && !line.totals.empty())
            drawn += "<text x=\"" + fixed1(x(line.totals.size()) + 6) + "\" y=\"" +
                     fixed1(labelY[i]) + "\" font-family=\"sans-serif\" font-size=\"12\" fill=\"" +
                     colour + "\">" + escaped(line.name) + " " +
                     std::to_string(line.totals.back()) + "</text>\n";
        (line.top ? leaders : others) += drawn;
    }
    svg += others + leaders + "</svg>\n";
    return svg;
}

std::string ResultsPageHtml(const std::vector<RoundRecord>& rounds,
                            const std::optional<Season>& season,
                            const std::vector<LeaderRow>& seasonLeaders,
                            const std::vector<RunningTotal>& totals) {
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>" +
        std::string(kTitle) + "</title>\n<style>" + kStyle + "</style></head>\n<body>\n<h1>" +
        kTitle + "</h1>\n";
    if (!rounds.empty())
        page += "<p>" + escaped(rounds.front().startedUtc.substr(0, 10)) + ", " +
                std::to_string(rounds.size()) + (rounds.size() == 1 ? " round" : " rounds") +
                "</p>\n";
    if (!totals.empty())
        page += "<h2>" + std::string(kChartHeading) + "</h2>\n" + RunningTotalsSvg(totals);
    roundsHtml(page, rounds);
    leadersHtml(page, season, seasonLeaders);
    page += "</body></html>\n";
    return page;
}

std::string RoundsCsv(const std::vector<RoundRecord>& rounds) {
    std::string csv = "round,started_utc,word,grid,player,points,accepted_words\r\n";
    for (const RoundRecord& round : rounds) {
        for (const PlayerRound& player : round.players)
            csv += std::to_string(round.number) + "," + round.startedUtc + "," +
                   csvField(round.word) + "," + csvField(round.grid) + "," + csvField(player.name) +
                   "," + std::to_string(player.points) + "," + csvField(acceptedWords(player)) +
                   "\r\n";
    }
    return csv;
}

std::optional<std::string> SaveResultsPage(ResultsStore& store, const fs::path& html,
                                           const std::optional<std::string>& seasonName,
                                           const WorkingList& banned) {
    std::optional<Season> season =
        seasonName ? store.findSeason(*seasonName) : store.currentSeason();
    if (seasonName && !season)
        return kNoSeasonNamed + *seasonName;
    const std::vector<LeaderRow> leaders =
        season ? Ranked(store.seasonLeaders(season->id), banned) : std::vector<LeaderRow>();
    const std::vector<RoundRecord> rounds = store.tonight();
    if (auto failure = replaceWith(
            html, ResultsPageHtml(rounds, season, leaders, RunningTotalsOf(rounds, banned))))
        return failure;
    fs::path csv = html;
    csv.replace_extension(".csv");
    return replaceWith(csv, RoundsCsv(rounds));
}

}  // namespace lexitile
