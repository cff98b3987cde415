#include "core/rounds/Scoring.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/rounds/CheckAnswers.h"
#include "core/rounds/OutputQueue.h"
#include "core/shell/Announcement.h"
#include "core/text/Trim.h"

namespace lexitile {

namespace {
const char* const kWordWas = " The nine letter word was ";
const char* const kScoresFor = " Scores for Round ";
const char* const kScoresAfter = " Scores after Round ";
const char* const kPoint = "point";
const char* const kPoints = "points";

constexpr long long kNineLetterPoints = 20;
constexpr std::size_t kShortestScored = 3;
constexpr std::size_t kTotalDigits = 6;
constexpr std::size_t kTotalNameStart = kTotalDigits + 1;  // after "000042:"

// The decimal number at the start of text, blanks skipped; 0 when there is none. It stops
// growing far beyond any score, so no text can overflow it.
long long leadingDigits(std::string_view text) {
    constexpr long long kCeiling = 1'000'000'000'000LL;
    std::size_t i = text.find_first_not_of(' ');
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min(kCeiling, value * 10 + (text[i] - '0'));
    }
    return value;
}

struct Score {
    long long points;
    std::string name;
};

// "Ann: 12". The points are split off at the last colon: they never hold one, so the name
// comes back exactly as it went in.
Score roundEntry(std::string_view entry) {
    const std::size_t colon = entry.rfind(':');
    if (colon == std::string_view::npos)
        return {0, std::string(entry)};
    return {leadingDigits(entry.substr(colon + 1)), std::string(entry.substr(0, colon))};
}

std::string_view totalName(std::string_view entry) {
    return entry.size() < kTotalNameStart ? std::string_view() : entry.substr(kTotalNameStart);
}

long long totalOf(std::string_view entry) {
    return leadingDigits(entry.substr(0, kTotalDigits));
}

std::string framed(const std::string& text) {
    return Framed(text + " ");
}

// One line per score somebody has, lowest first, names in board order: "12 points  Ann Bob".
// Only the scores that occur are visited, so a total of 999999 costs no more than one of 9.
void queueScoreLines(Card& card, std::vector<Score> scores) {
    std::stable_sort(scores.begin(), scores.end(),
                     [](const Score& a, const Score& b) { return a.points < b.points; });
    for (std::size_t i = 0; i < scores.size();) {
        const long long points = scores[i].points;
        std::string line = std::to_string(points) + " " + (points == 1 ? kPoint : kPoints) + " ";
        for (; i < scores.size() && scores[i].points == points; ++i) {
            line += ' ';
            line += scores[i].name;
        }
        card.WAOutput.add(std::move(line));
    }
}
}  // namespace

void SplitWords(Card& card, std::string_view text) {
    card.tempList.assign(WordsOf(card, text, kShortestScored));
}

void MatchGoodAnswers(Card& card) {
    // Each player's words are looked up in a table of GoodWords, and the hits written in
    // GoodWords' order, rather than every accepted word compared with every word sent.
    const std::vector<std::string>& good = card.GoodWords.items();
    std::unordered_map<std::string_view, std::vector<std::size_t>> places;
    for (std::size_t k = 0; k < good.size(); ++k)
        places[good[k]].push_back(k);
    std::vector<std::string> matched;
    for (int i = 0; i < card.AvyList.count(); ++i) {
        SplitWords(card, card.AnswerList.at(i));
        std::vector<std::size_t> hits;
        for (const std::string& word : card.tempList.items()) {
            const auto it = places.find(word);
            if (it != places.end())
                hits.insert(hits.end(), it->second.begin(), it->second.end());
        }
        std::sort(hits.begin(), hits.end());
        std::string result;
        for (const std::size_t k : hits) {
            result += good[k];
            result += ' ';
        }
        matched.push_back(result.empty() ? " " : std::move(result));
    }
    card.GoodAnswers.assign(std::move(matched));
}

void ScoreRound(Card& card) {
    std::vector<std::string> round;
    for (int i = 0; i < card.GoodAnswers.count(); ++i) {
        const std::string_view answers = card.GoodAnswers.at(i);
        long long points = 0;
        for (std::size_t start = 0; start <= answers.size();) {
            const std::size_t end = std::min(answers.find(' ', start), answers.size());
            const std::string_view word = answers.substr(start, end - start);
            if (!word.empty()) {
                points += WorkingList::compareNoCase(word, card.ThisWord) == 0
                              ? kNineLetterPoints
                              : static_cast<long long>(word.size());
            }
            start = end + 1;
        }
        round.push_back(card.AvyList.at(i) + ": " + std::to_string(points));
    }
    card.RoundScore.assign(std::move(round));

    std::unordered_map<std::string_view, long long> previous;
    for (const std::string& entry : card.TotalScore.items()) {
        previous.try_emplace(totalName(entry), totalOf(entry));
    }
    std::unordered_map<std::string, long long> gained;
    for (const std::string& entry : card.RoundScore.items()) {
        Score score = roundEntry(entry);
        gained[std::move(score.name)] += score.points;
    }
    std::vector<std::string> totals;
    for (const std::string& name : card.MasterAvyList.items()) {
        long long total = 0;
        if (const auto it = previous.find(name); it != previous.end())
            total += it->second;
        if (const auto it = gained.find(name); it != gained.end())
            total += it->second;
        // Six digits are all the board has: a longer total would sort among the small ones,
        // so it stays at the largest that fits.
        total = std::min(total, kHighestTotal);
        std::string entry = std::to_string(total);
        entry.insert(0, kTotalDigits - std::min(entry.size(), kTotalDigits), '0');
        totals.push_back(entry + ":" + name);
    }
    card.TotalScore.assign(std::move(totals));
}

void ShowRoundScoreClick(Card& card, Ports& ports) {
    if (card.RoundScore.count() == 0)
        return;
    card.WAOutput.add(framed(kWordWas + card.ThisWord));
    card.WAOutput.add(framed(kScoresFor + std::to_string(card.RoundNumber)));
    std::vector<Score> scores;
    for (const std::string& entry : card.RoundScore.items())
        scores.push_back(roundEntry(entry));
    queueScoreLines(card, std::move(scores));
    FlushWAOutput(card, ports);
}

void ShowTotalScoreClick(Card& card, Ports& ports) {
    if (card.TotalScore.count() == 0)
        return;
    card.WAOutput.add(framed(kScoresAfter + std::to_string(card.RoundNumber)));
    std::vector<Score> scores;
    for (const std::string& entry : card.TotalScore.items()) {
        scores.push_back({totalOf(entry), Trim(totalName(entry))});
    }
    queueScoreLines(card, std::move(scores));
    FlushWAOutput(card, ports);
}

}  // namespace lexitile
