// What was possible after a round: see WhatWasPossible.h.
#include "core/possible/WhatWasPossible.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/possible/PossibleWords.h"
#include "core/possible/Richness.h"
#include "core/rounds/OutputQueue.h"
#include "core/shell/Announcement.h"
#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/spelling/SpellEngine.h"
#include "core/text/LetterCase.h"

namespace lexitile {

namespace {
const char* const kLongest = SAY_TEXT("Channel", "Longest after the nine letter word:");
const char* const kNobodyFound = SAY_TEXT("Channel", "Nobody found these ...");
const char* const kShareOfPoints = SAY_TEXT("Channel", "%1 found %2% of the points");
const char* const kNotDuringRound = "What was possible is told when the round is over";
const char* const kNoRoundYet = "What was possible is told after a round";

std::string countLine(const Speech& speech, const PossibleWords::Solution& solution) {
    const std::size_t count = solution.words.size();
    return Framed(
        Said(speech,
             count == 1 ? SAY_TEXT("Channel", " %1 word was possible, worth %2 points ")
                        : SAY_TEXT_N("Channel", " %1 words were possible, worth %2 points "),
             {std::to_string(count), std::to_string(solution.points)}, static_cast<int>(count)));
}

// Upper case, each word after one blank, as the game's word reports write them.
std::string wordLine(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        line += ' ';
        line += ToCapitals(word);
    }
    return line;
}

void queueHeadline(Card& card, const Speech& speech, const PossibleWords::Solution& solution) {
    card.WAOutput.add(countLine(speech, solution));
    const std::string nine = LowerCase(card.ThisWord);
    std::vector<std::string> longest;
    std::size_t length = 0;
    for (const std::string& word : solution.words) {
        if (word == nine)
            continue;
        if (word.size() > length) {
            longest.clear();
            length = word.size();
        }
        if (word.size() == length)
            longest.push_back(word);
    }
    if (!longest.empty())
        card.WAOutput.add(Said(speech, kLongest) + wordLine(longest));
}

void queueRest(Card& card, const Speech& speech, const PossibleWords::Solution& solution) {
    const std::unordered_set<std::string> found(card.GoodWords.items().begin(),
                                                card.GoodWords.items().end());
    std::vector<std::string> missed;
    for (const std::string& word : solution.words) {
        if (!found.contains(word))
            missed.push_back(word);
    }
    if (!missed.empty()) {
        card.WAOutput.add(Said(speech, kNobodyFound));
        card.WAOutput.add(wordLine(missed));
    }
    if (solution.points <= 0)
        return;
    for (const PlayerOutcome& player : card.outcome.players) {
        const long share = std::lround(100.0 * player.points / solution.points);
        card.WAOutput.add(Said(speech, kShareOfPoints, {player.name, std::to_string(share)}));
    }
}
}  // namespace

void WhatWasPossibleClick(Card& card, Ports& ports) {
    // Only the grid of a round that is over: during one it would give the answers away, and
    // after the next word is chosen the grid is no longer the round's.
    if (card.RoundInProgress != -1) {
        NoteInStatus(card, card.RoundInProgress == 1 ? kNotDuringRound : kNoRoundYet);
        return;
    }
    const auto solution = SolveGrid(card, ports);
    if (!solution)
        return;
    queueHeadline(card, SpeechOf(card, ports), *solution);
    queueRest(card, SpeechOf(card, ports), *solution);
    FlushWAOutput(card, ports);
}

void AfterScores(Card& card, Ports& ports) {
    if (!ports.possible)
        return;
    // The nine-letter word is never spell-checked, so it teaches nothing.
    std::vector<std::string> learned;
    const std::string nine = LowerCase(card.ThisWord);
    for (const std::string& word : card.GoodWords.items()) {
        if (word != nine)
            learned.push_back(word);
    }
    if (ports.spell && ports.spell->load())
        ports.possible->learn(learned);
    if (!card.saypossible)
        return;
    const auto solution = SolveGrid(card, ports);
    if (!solution)
        return;
    queueHeadline(card, SpeechOf(card, ports), *solution);
    FlushWAOutput(card, ports);
}

}  // namespace lexitile
