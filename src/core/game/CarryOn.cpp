// Carrying tonight's game on after a restart: see CarryOn.h.
#include "core/game/CarryOn.h"

#include <map>
#include <set>
#include <string>

#include "core/results/ResultsStore.h"
#include "core/rounds/Scoring.h"
#include "core/text/CardText.h"
#include "core/text/Filled.h"
#include "core/text/Trim.h"

namespace lexitile {

namespace {
// The %d is filled with the round after the last kept one: a game whose last kept round is 4 asks
// about round 5.
const char* const kCarryOn =
    "Carry on tonight's game? Round %d is next, and the scores so far are kept.";
const char* const kCarryOnTitle = CARD_TEXT("Card", "Welcome back");
}  // namespace

// The start moves to each round whose number is not above the one before it, and the last such
// break wins. Numbers 1,2,3,1,2 give first = 3, so only the last two rounds come back. An empty or
// one-round night comes back as it is.
std::vector<RoundRecord> LatestGame(const std::vector<RoundRecord>& tonight) {
    std::size_t first = 0;
    for (std::size_t i = 1; i < tonight.size(); ++i) {
        if (tonight[i].number <= tonight[i - 1].number)
            first = i;
    }
    return {tonight.begin() + static_cast<std::ptrdiff_t>(first), tonight.end()};
}

void OfferToCarryOn(Card& card, Ports& ports) {
    // The question is asked only before any round is numbered, and only when a results store is
    // there and answers.
    if (!ports.results || !ports.results->available() || card.RoundNumber != 0)
        return;
    const std::vector<RoundRecord> game = LatestGame(ports.results->tonight());
    if (game.empty())
        return;
    const int last = game.back().number;
    const std::string question = Filled(kCarryOn, {std::to_string(last + 1)});
    if (!ports.dialogs.askYesNoDefaultYes(question, kCarryOnTitle))
        return;

    // Banned names are trimmed before they are compared, while the recorded player names are
    // compared as they stand.
    std::set<std::string, std::less<>> banned;
    for (const std::string& name : card.Banned.items())
        banned.insert(Trim(name));
    // A std::map, so the roster and totals built below come out in name order.
    std::map<std::string, long long> points;
    for (const RoundRecord& round : game) {
        for (const PlayerRound& player : round.players) {
            if (banned.contains(player.name))
                continue;
            // A stopped round's players played; it scored nobody.
            points[player.name] += round.scored ? player.points : 0;
        }
        // Their points are in the running totals now, so correcting one of them moves them.
        card.keptThisRun.push_back(round.startedUtc);
    }
    std::vector<std::string> roster;
    std::vector<PlayerTotal> totals;
    for (const auto& [name, total] : points) {
        roster.push_back(name);
        totals.push_back({name, total});
    }
    card.MasterAvyList.assign(std::move(roster));
    SetRunningTotals(card, std::move(totals));
    // The card takes the last kept round's number, 4 in the example above. That makes it non-zero,
    // so a second call asks nothing.
    card.RoundNumber = last;
    card.RoundLabel.caption = "Round " + std::to_string(last);
}

}  // namespace lexitile
