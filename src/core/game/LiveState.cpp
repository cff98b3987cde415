// What the live page shows: see LiveState.h.
#include "core/game/LiveState.h"

#include <algorithm>
#include <unordered_set>

#include "core/results/Leaderboard.h"
#include "core/results/RunningTotals.h"
#include "core/rounds/CheckAnswers.h"
#include "core/shell/Numbers.h"
#include "core/text/JsonText.h"
#include "core/text/Trim.h"

namespace lexitile {

namespace {

// -1 wins over everything, so a finished round's results show even while roundStarting is set. A
// round still starting counts as between rounds, so its grid is not published yet.
LivePhase phaseOf(const Card& card) {
    if (card.RoundInProgress == -1)
        return LivePhase::Results;
    if (card.RoundInProgress != 1 || card.roundStarting)
        return LivePhase::Between;
    // The countdown runs until time is up; then the round closes with the timer off.
    return card.timerEnabled ? LivePhase::Round : LivePhase::TimeUp;
}

// Counts distinct senders, not entries: three answers from one player count once. Entries with no
// readable sender and banned names (trimmed before comparing) are left out.
int answeredCount(const Card& card) {
    std::unordered_set<std::string> banned;
    for (const std::string& name : card.Banned.items())
        banned.insert(std::string(Trim(name)));
    std::unordered_set<std::string_view> players;
    for (const std::string& entry : card.ESPList.items()) {
        const auto sender = SenderOf(entry);
        if (sender && !banned.contains(std::string(*sender)))
            players.insert(*sender);
    }
    return static_cast<int>(players.size());
}

void roundScores(const Card& card, LiveState& state) {
    std::vector<LiveName> all;
    all.reserve(card.outcome.players.size());
    for (const PlayerOutcome& player : card.outcome.players)
        all.push_back({player.name, player.points});
    // Best first; the board's own order among equals.
    std::stable_sort(all.begin(), all.end(),
                     [](const LiveName& a, const LiveName& b) { return a.points > b.points; });
    // Only the first kLiveNames are kept, and moreScores counts the rest: 25 players with a limit
    // of 20 would leave 5.
    const std::size_t shown = std::min(all.size(), kLiveNames);
    state.scores.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(shown));
    state.moreScores = all.size() - shown;
}

// --- JSON

std::string number(long long value) {
    return std::to_string(value);
}

// The comma test uses the output length: once anything follows '[', the next item needs a
// separator. An empty list gives [].
std::string texts(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) {
        if (out.size() > 1)
            out += ',';
        out += JsonText(item);
    }
    return out + ']';
}

std::string names(const std::vector<LiveName>& items) {
    std::string out = "[";
    for (const LiveName& item : items) {
        if (out.size() > 1)
            out += ',';
        out += "{\"name\":" + JsonText(item.name) + ",\"points\":" + number(item.points) + '}';
    }
    return out + ']';
}

std::string ticks(const AxisTicks& axis) {
    return "{\"step\":" + number(axis.step) + ",\"top\":" + number(axis.top) + '}';
}

std::string chart(const TotalsChart& chart) {
    std::string out = "{\"lines\":[";
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        const RunningTotal& line = chart.lines[i];
        if (i > 0)
            out += ',';
        // Colours cycle by line position, so line kChartLines takes the first colour again.
        out += "{\"name\":" + JsonText(line.name) +
               ",\"colour\":" + JsonText(kLineColours[i % kChartLines]) +
               ",\"top\":" + (line.top ? "true" : "false") + ",\"totals\":[";
        for (std::size_t r = 0; r < line.totals.size(); ++r)
            out += (r > 0 ? "," : "") + number(line.totals[r]);
        out += "]}";
    }
    return out + "],\"others\":" + number(static_cast<long long>(chart.others)) +
           ",\"points\":" + ticks(chart.points) + ",\"rounds\":" + ticks(chart.rounds) + '}';
}

// Between is answered after the switch, so every value gets a name, including any the switch does
// not list.
const char* phaseName(LivePhase phase) {
    switch (phase) {
        case LivePhase::Round:
            return "round";
        case LivePhase::TimeUp:
            return "timeup";
        case LivePhase::Results:
            return "results";
        case LivePhase::Between:
            break;
    }
    return "between";
}

}  // namespace

void ReadTonight(LiveExtras& extras, const std::vector<RoundRecord>& tonight,
                 const WorkingList& banned) {
    // The leaders come ranked with banned players left out, and only the first kLiveNames are
    // kept.
    const std::vector<LeaderRow> leaders = Ranked(LeadersOf(tonight), banned);
    extras.leaders.clear();
    for (std::size_t i = 0; i < leaders.size() && i < kLiveNames; ++i)
        extras.leaders.push_back({leaders[i].name, leaders[i].points});
    extras.chart = ChartOf(RunningTotalsOf(tonight, banned));
}

LiveState LiveStateOf(const Card& card, const LiveExtras& extras) {
    LiveState state;
    state.phase = phaseOf(card);
    // The card's own host name wins; the extras' host is used only when the card's is empty.
    state.host = card.Host.empty() ? extras.host : card.Host;
    state.language = std::string(card.language->code);
    state.round = card.RoundNumber;
    state.leaders = extras.leaders;
    state.chart = extras.chart;
    // Between rounds the page gets no grid, timer, answers or scores: only the round, leaders and
    // chart.
    if (state.phase == LivePhase::Between)
        return state;
    // The grid is the players' from the moment the round shows it.
    for (const LabelState& tile : card.letter)
        state.grid.push_back(tile.caption);
    if (state.phase == LivePhase::Results) {
        roundScores(card, state);
        if (extras.possible) {
            state.possible = *extras.possible;
            std::vector<std::string>& missed = state.possible->missed;
            // The words the card never says are counted with those there is no room for.
            state.moreMissed = state.possible->missedUnsaid;
            if (missed.size() > kLiveMissedWords) {
                state.moreMissed += missed.size() - kLiveMissedWords;
                missed.resize(kLiveMissedWords);
            }
        }
        return state;
    }
    // The time limit text is in minutes, so "3" gives 180 seconds.
    state.secondsAllowed = static_cast<int>(NumberOf(Trim(card.TimeLimitText))) * 60;
    // A negative lastSecondHandled counts as no time gone.
    const int elapsed = std::max(card.lastSecondHandled, 0);
    // The clamp keeps the value within 0 to the allowance, so a late tick cannot go below zero.
    // Once time is up the page shows 0.
    state.secondsLeft = state.phase == LivePhase::Round
                            ? std::clamp(state.secondsAllowed - elapsed, 0, state.secondsAllowed)
                            : 0;
    state.answered = answeredCount(card);
    return state;
}

std::string LiveJson(const LiveState& state) {
    // The field names are fixed for whoever reads the page. A missing report is written as null
    // rather than left out.
    std::string out = "{\"phase\":\"" + std::string(phaseName(state.phase)) + '"';
    out += ",\"host\":" + JsonText(state.host);
    out += ",\"lang\":" + JsonText(state.language);
    out += ",\"round\":" + number(state.round);
    out += ",\"grid\":" + texts(state.grid);
    out += ",\"left\":" + number(state.secondsLeft);
    out += ",\"allowed\":" + number(state.secondsAllowed);
    out += ",\"answered\":" + number(state.answered);
    out += ",\"scores\":" + names(state.scores);
    out += ",\"moreScores\":" + number(static_cast<long long>(state.moreScores));
    out += ",\"leaders\":" + names(state.leaders);
    out += ",\"chart\":" + chart(state.chart);
    out += ",\"possible\":";
    if (state.possible) {
        const PossibleReport& possible = *state.possible;
        out += "{\"words\":" + number(static_cast<long long>(possible.words)) +
               ",\"points\":" + number(possible.points) +
               ",\"longest\":" + texts(possible.longest) + ",\"missed\":" + texts(possible.missed) +
               ",\"moreMissed\":" + number(static_cast<long long>(state.moreMissed)) + '}';
    } else {
        out += "null";
    }
    return out + '}';
}

}  // namespace lexitile
