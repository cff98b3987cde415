#include "core/rounds/Scoring.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/rounds/OutputQueue.h"
#include "core/rules/RoundOutcome.h"
#include "core/shell/Announcement.h"
#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/text/Trim.h"

namespace lexitile {

namespace {
const char* const kWordWas = SAY_TEXT("Channel", " The nine letter word was ");
const char* const kScoresFor = SAY_TEXT("Channel", " Scores for Round ");
const char* const kScoresAfter = SAY_TEXT("Channel", " Scores after Round ");
//: A score line: "12 points  Ann Bob".
const char* const kPoint = SAY_TEXT("Channel", "point");
//: A score line: "12 points  Ann Bob".
const char* const kPoints = SAY_TEXT_N("Channel", "points");

constexpr std::size_t kTotalDigits = 6;

struct Score {
    long long points;
    std::string name;
};

std::string framed(const std::string& text) {
    return Framed(text + " ");
}

// The board's text of a total: "000042:Ann".
std::string totalEntry(const PlayerTotal& total) {
    std::string entry = std::to_string(total.points);
    entry.insert(0, kTotalDigits - std::min(entry.size(), kTotalDigits), '0');
    return entry + ":" + total.name;
}

// One line per score somebody has, lowest first, names in board order: "12 points  Ann Bob".
// Only the scores that occur are visited, so a total of 999999 costs no more than one of 9.
void queueScoreLines(Card& card, const Speech& speech, std::vector<Score> scores) {
    std::stable_sort(scores.begin(), scores.end(),
                     [](const Score& a, const Score& b) { return a.points < b.points; });
    for (std::size_t i = 0; i < scores.size();) {
        const long long points = scores[i].points;
        std::string line = std::to_string(points) + " " +
                           Said(speech, points == 1 ? kPoint : kPoints, {}, PluralCount(points)) +
                           " ";
        for (; i < scores.size() && scores[i].points == points; ++i) {
            line += ' ';
            line += scores[i].name;
        }
        card.WAOutput.add(std::move(line));
    }
}
// The running totals and TotalScore's texts, in the board's own order, so the data and the
// texts stand side by side.
void setTotals(Card& card, std::vector<PlayerTotal> given) {
    std::vector<std::pair<std::string, PlayerTotal>> totals;
    for (PlayerTotal& total : given) {
        // Six digits are all the board has: a longer total would sort among the small ones,
        // so it stays at the largest that fits.
        total.points = std::min(total.points, kHighestTotal);
        std::string text = totalEntry(total);
        totals.emplace_back(std::move(text), std::move(total));
    }
    std::stable_sort(totals.begin(), totals.end(), [](const auto& a, const auto& b) {
        return WorkingList::lessThan(a.first, b.first);
    });
    std::vector<std::string> texts;
    card.totals.clear();
    for (auto& [text, total] : totals) {
        texts.push_back(std::move(text));
        card.totals.push_back(std::move(total));
    }
    card.TotalScore.assign(std::move(texts));
}
}  // namespace

void MatchGoodAnswers(RoundState& round) {
    // Each player's accepted words are written in GoodWords' order.
    const std::vector<std::string>& good = round.GoodWords.items();
    std::unordered_map<std::string_view, std::size_t> place;
    for (std::size_t k = 0; k < good.size(); ++k)
        place.try_emplace(good[k], k);
    std::vector<std::string> matched;
    for (const PlayerOutcome& player : round.outcome.players) {
        std::vector<std::size_t> hits;
        for (const WordOutcome& word : player.words) {
            if (word.verdict != Verdict::Accepted)
                continue;
            if (const auto it = place.find(word.word); it != place.end())
                hits.push_back(it->second);
        }
        std::sort(hits.begin(), hits.end());
        std::string result;
        for (const std::size_t k : hits) {
            result += good[k];
            result += ' ';
        }
        matched.push_back(result.empty() ? " " : std::move(result));
    }
    round.GoodAnswers.assign(std::move(matched));
}

void ScoreRound(Card& card) {
    std::vector<std::string> round;
    std::unordered_map<std::string_view, long long> gained;
    for (const PlayerOutcome& player : card.outcome.players) {
        round.push_back(player.name + ": " + std::to_string(player.points));
        gained[player.name] += player.points;
    }
    card.RoundScore.assign(std::move(round));

    std::unordered_map<std::string_view, long long> previous;
    for (const PlayerTotal& total : card.totals)
        previous.try_emplace(total.name, total.points);
    std::vector<PlayerTotal> totals;
    for (const std::string& name : card.MasterAvyList.items()) {
        long long total = 0;
        if (const auto it = previous.find(name); it != previous.end())
            total += it->second;
        if (const auto it = gained.find(name); it != gained.end())
            total += it->second;
        totals.push_back({name, total});
    }
    setTotals(card, std::move(totals));
}

void SetRunningTotals(Card& card, std::vector<PlayerTotal> totals) {
    setTotals(card, std::move(totals));
}

void CorrectTotals(Card& card, const std::vector<PlayerTotal>& changes) {
    std::vector<PlayerTotal> totals = card.totals;
    for (const PlayerTotal& change : changes) {
        for (PlayerTotal& total : totals)
            if (total.name == change.name)
                total.points = std::max(0LL, total.points + change.points);
    }
    setTotals(card, std::move(totals));
}

void ShowRoundScoreClick(Card& card, Ports& ports) {
    if (card.outcome.players.empty())
        return;
    card.WAOutput.add(framed(Said(card, ports, kWordWas) + card.ThisWord));
    card.WAOutput.add(framed(Said(card, ports, kScoresFor) + std::to_string(card.RoundNumber)));
    std::vector<Score> scores;
    for (const PlayerOutcome& player : card.outcome.players)
        scores.push_back({player.points, player.name});
    queueScoreLines(card, SpeechOf(card, ports), std::move(scores));
    FlushWAOutput(card, ports);
}

void ShowTotalScoreClick(Card& card, Ports& ports) {
    if (card.totals.empty())
        return;
    card.WAOutput.add(framed(Said(card, ports, kScoresAfter) + std::to_string(card.RoundNumber)));
    std::vector<Score> scores;
    for (const PlayerTotal& total : card.totals)
        scores.push_back({total.points, Trim(total.name)});
    queueScoreLines(card, SpeechOf(card, ports), std::move(scores));
    FlushWAOutput(card, ports);
}

}  // namespace lexitile
