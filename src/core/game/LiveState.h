#pragma once

// What the live page shows, as data made from the card: where the round stands, the grid and
// the clock while it runs, how many have answered (never what), the round's scores, tonight's
// leaders and running totals, and what was possible. The program sends it to every page open
// as JSON (LiveJson); nothing in it is a file path, a secret or a player's answer.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/possible/WhatWasPossible.h"
#include "core/results/RoundRecord.h"
#include "core/results/TotalsChart.h"
#include "core/shell/Card.h"

namespace lexitile {

enum class LivePhase {
    Between,  // no round runs: the host's name, tonight's leaders, the next round soon
    Round,    // the grid, the clock, how many have answered
    TimeUp,   // time is up, the answers are being checked
    Results,  // the round's scores, tonight's totals, what was possible
};

// The most names of the round's scores and of tonight's leaders the page lists, and the most
// words of those nobody found: a stream's screen has room for no more.
inline constexpr std::size_t kLiveNames = 12;
inline constexpr std::size_t kLiveMissedWords = 60;

struct LiveName {
    std::string name;
    long long points = 0;
};

// What the card holds only in the results file and the solver, read by the window when a
// round is kept or over (not each second of a round).
struct LiveExtras {
    std::string host;                        // the host's name while the card knows none yet
    std::vector<LiveName> leaders;           // tonight's, best first
    TotalsChart chart;                       // tonight's running totals
    std::optional<PossibleReport> possible;  // of the round just over
};

// Tonight's leaders and running totals from tonight's kept rounds (oldest first), the banned
// left out.
void ReadTonight(LiveExtras& extras, const std::vector<RoundRecord>& tonight,
                 const WorkingList& banned);

struct LiveState {
    LivePhase phase = LivePhase::Between;
    std::string host;
    std::string language;  // the code of the language played ("en_US")
    int round = 0;
    std::vector<std::string> grid;  // the nine tiles, while a round runs and after it
    int secondsLeft = 0;
    int secondsAllowed = 0;
    int answered = 0;               // players whose answers were read, banned ones not
    std::vector<LiveName> scores;   // the round's, best first
    std::size_t moreScores = 0;     // players beyond those listed
    std::vector<LiveName> leaders;  // tonight's, best first
    TotalsChart chart;              // tonight's running totals
    std::optional<PossibleReport> possible;
    std::size_t moreMissed = 0;  // words nobody found beyond those listed
};

LiveState LiveStateOf(const Card& card, const LiveExtras& extras);

// One line of JSON; every text in it is a JSON string (JsonText), so the page takes names
// and words as plain text.
std::string LiveJson(const LiveState& state);

}  // namespace lexitile
