#pragma once

// The card's part that says where the game stands: which round, whether it runs, what the
// round start and the countdown remember between their steps, the round's times, its lists
// from the answers captured to the scores, and what it came to.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/rules/RoundOutcome.h"
#include "core/shell/WorkingList.h"

namespace lexitile {

// A player's running total, as the TotalScore board shows it.
struct PlayerTotal {
    std::string name;
    long long points = 0;
};

struct RoundState {
    int RoundInProgress = 0;
    int RoundNumber = 0;
    double RoundStart = 0;       // on the monotonic clock
    double roundStartedUtc = 0;  // on the calendar: seconds since 1970, UTC
    int ChosenIndex = -1;
    std::string RoundMarker;
    std::string Banner;
    std::string Host;
    bool roundStarting = false;  // the round start is under way (it lets events run)
    int lastSecondHandled = -1;  // the countdown's last whole second, so none runs twice
    // The round's lists, in the order the end of a round fills them: the answers captured,
    // the players, each player's words, every word, the words that pass the rules and the
    // spelling, those that break a rule, those the spell checker refused (MisSpells keeps
    // them for the host after the round), each player's accepted words, and the two boards.
    WorkingList ESPList{Order::Sorted};
    WorkingList AvyList{Order::Unsorted};
    WorkingList AnswerList{Order::Unsorted};
    WorkingList Allwords{Order::Sorted};
    WorkingList GoodWords{Order::Unsorted};
    WorkingList RejectWords{Order::Sorted};
    WorkingList BadSpells{Order::Sorted};
    WorkingList MisSpells{Order::Sorted};
    // The refused words that are no words of the game (abbreviations, names), with why: told
    // apart from the misspelled ones in the outcome and the rejected-words report.
    std::unordered_map<std::string, Verdict> notWords;
    WorkingList NotWords{Order::Sorted};
    WorkingList GoodAnswers{Order::Unsorted};
    WorkingList RoundScore{Order::Unsorted};
    WorkingList TotalScore{Order::Sorted};

    // What the last round came to (RoundScore shows it), and the running totals in the order
    // TotalScore shows them: the data behind those boards' texts.
    RoundOutcome outcome;
    std::vector<PlayerTotal> totals;
    // The spellings typed this round that differ from their tiles, by tile word (a language
    // other than English): the spell checker is asked about them too.
    std::unordered_map<std::string, std::vector<std::string>> typedSpellings;
};

}  // namespace lexitile
