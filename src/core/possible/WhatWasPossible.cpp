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
#include "core/rounds/WordChoice.h"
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
const char* const kAndMore = SAY_TEXT_N("Channel", " ... and %1 more");
const char* const kNotDuringRound = "What was possible is told when the round is over";
const char* const kNoRoundYet = "What was possible is told after a round";

std::string countLine(const Speech& speech, const PossibleReport& report) {
    const std::size_t count = report.words;
    return Framed(
        Said(speech,
             count == 1 ? SAY_TEXT("Channel", " %1 word was possible, worth %2 points ")
                        : SAY_TEXT_N("Channel", " %1 words were possible, worth %2 points "),
             {std::to_string(count), std::to_string(report.points)}, static_cast<int>(count)));
}

// Upper case, each word after one blank, as the game's word reports write them; the words
// the card never says counted at the end.
std::string wordLine(const Speech& speech, const std::vector<std::string>& words,
                     std::size_t unsaid) {
    std::string line;
    for (const std::string& word : words) {
        line += ' ';
        line += ToCapitals(word);
    }
    if (unsaid > 0)
        line += Said(speech, kAndMore, {std::to_string(unsaid)}, static_cast<int>(unsaid));
    return line;
}

void queueHeadline(Card& card, const Speech& speech, const PossibleReport& report) {
    card.WAOutput.add(countLine(speech, report));
    if (!report.longest.empty() || report.longestUnsaid > 0)
        card.WAOutput.add(Said(speech, kLongest) +
                          wordLine(speech, report.longest, report.longestUnsaid));
}

void queueRest(Card& card, const Speech& speech, const PossibleReport& report) {
    if (!report.missed.empty() || report.missedUnsaid > 0) {
        card.WAOutput.add(Said(speech, kNobodyFound));
        card.WAOutput.add(wordLine(speech, report.missed, report.missedUnsaid));
    }
    if (report.points <= 0)
        return;
    for (const PlayerOutcome& player : card.outcome.players) {
        const long share = std::lround(100.0 * player.points / report.points);
        card.WAOutput.add(Said(speech, kShareOfPoints, {player.name, std::to_string(share)}));
    }
}
}  // namespace

PossibleReport PossibleReportOf(const Card& card, const PossibleWords::Solution& solution) {
    PossibleReport report{solution.words.size(), solution.points, {}, {}, 0, 0};
    // In tiles: ÖDE is three letters and ABENDRÖTE the nine-letter word, whatever their bytes.
    const std::string nine = ChosenWordTiles(card);
    std::size_t length = 0;
    for (const std::string& word : solution.words) {
        if (word == nine)
            continue;
        const std::size_t tiles = TileCount(word);
        if (tiles > length) {
            report.longest.clear();
            length = tiles;
        }
        if (tiles == length)
            report.longest.push_back(word);
    }
    const std::unordered_set<std::string> found(card.GoodWords.items().begin(),
                                                card.GoodWords.items().end());
    for (const std::string& word : solution.words) {
        if (!found.contains(word))
            report.missed.push_back(word);
    }
    // A word the card never says still counts; where it would be named, it is counted.
    const auto unsaid = [&](std::vector<std::string>& words) {
        return static_cast<std::size_t>(std::erase_if(
            words, [&](const std::string& w) { return card.house.neverSay.contains(w); }));
    };
    report.longestUnsaid = unsaid(report.longest);
    report.missedUnsaid = unsaid(report.missed);
    // In the language's alphabetical order.
    const Collation* order = WordOrder(*card.language);
    report.longest = WorkingList::InOrder(report.longest, order);
    report.missed = WorkingList::InOrder(report.missed, order);
    return report;
}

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
    const PossibleReport report = PossibleReportOf(card, *solution);
    queueHeadline(card, SpeechOf(card, ports), report);
    queueRest(card, SpeechOf(card, ports), report);
    FlushWAOutput(card, ports);
}

void AfterScores(Card& card, Ports& ports) {
    if (!ports.possible)
        return;
    // The nine-letter word is never spell-checked, so it teaches nothing; nor does a word the
    // dictionary accepted only through another spelling or a capital (a German compound).
    if (ports.spell && ports.spell->load()) {
        std::vector<std::string> learned;
        const std::string nine = ChosenWordTiles(card);
        for (const std::string& word : card.GoodWords.items()) {
            if (word != nine && ports.spell->checkAsWritten(word))
                learned.push_back(word);
        }
        ports.possible->learn(learned);
    }
    if (!card.saypossible)
        return;
    const auto solution = SolveGrid(card, ports);
    if (!solution)
        return;
    queueHeadline(card, SpeechOf(card, ports), PossibleReportOf(card, *solution));
    FlushWAOutput(card, ports);
}

}  // namespace lexitile
