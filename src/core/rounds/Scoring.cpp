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

// The items grouped by their key, each group in the items' order, the groups in the order of
// their first items. Grouping by hash leaves only the distinct keys to sort, so a board of
// thousands of players costs little more than the players themselves.
template <typename T, typename KeyOf>
auto groupedBy(std::vector<T> items, KeyOf keyOf) {
    using Key = decltype(keyOf(items.front()));
    std::unordered_map<Key, std::size_t> groupOf;
    std::vector<std::pair<Key, std::vector<T>>> groups;
    for (T& item : items) {
        const Key key = keyOf(item);
        const auto [it, added] = groupOf.try_emplace(key, groups.size());
        if (added)
            groups.emplace_back(key, std::vector<T>{});
        groups[it->second].second.push_back(std::move(item));
    }
    return groups;
}

// One line per score somebody has, lowest first, names in board order: "12 points  Ann Bob".
// Only the scores that occur are visited, so a total of 999999 costs no more than one of 9.
void queueScoreLines(Card& card, const Speech& speech, std::vector<Score> scores) {
    auto groups = groupedBy(std::move(scores), [](const Score& score) { return score.points; });
    std::sort(groups.begin(), groups.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [points, group] : groups) {
        std::string line = std::to_string(points) + " " +
                           Said(speech, points == 1 ? kPoint : kPoints, {}, PluralCount(points)) +
                           " ";
        for (const Score& score : group) {
            line += ' ';
            line += score.name;
        }
        card.WAOutput.add(std::move(line));
    }
}
// The running totals and TotalScore's texts, in the board's own order, so the data and the
// texts stand side by side. The board sorts its texts ("000042:Ann"): by the points' digits,
// then by name, so the players are grouped by their points and each group put in the names'
// order, which the roster's order already is.
void setTotals(Card& card, std::vector<PlayerTotal> given) {
    for (PlayerTotal& total : given) {
        // Six digits are all the board has: a longer total would sort among the small ones,
        // so it stays at the largest that fits.
        total.points = std::min(total.points, kHighestTotal);
    }
    auto groups =
        groupedBy(std::move(given), [](const PlayerTotal& total) { return total.points; });
    // Two texts of different points differ by the time the first one's colon is passed.
    std::vector<std::pair<std::string, std::size_t>> heads;
    for (std::size_t g = 0; g < groups.size(); ++g)
        heads.emplace_back(totalEntry({"", groups[g].first}), g);
    std::sort(heads.begin(), heads.end(),
              [](const auto& a, const auto& b) { return WorkingList::lessThan(a.first, b.first); });
    const auto byName = [](const PlayerTotal& a, const PlayerTotal& b) {
        return WorkingList::lessThan(a.name, b.name);
    };
    std::vector<std::string> texts;
    card.totals.clear();
    for (const auto& [head, g] : heads) {
        std::vector<PlayerTotal>& group = groups[g].second;
        if (!std::is_sorted(group.begin(), group.end(), byName))
            std::stable_sort(group.begin(), group.end(), byName);
        for (PlayerTotal& total : group) {
            texts.push_back(head + total.name);
            card.totals.push_back(std::move(total));
        }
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
