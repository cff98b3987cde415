#include "core/players/SpotPrize.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/shell/Announcement.h"
#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kComingUp = SAY_TEXT("Channel", " Spot Prize Coming Up ");
const char* const kWinnerIs = SAY_TEXT("Channel", " and the winner is ");

void say(Card& card, Ports& ports, std::string text) {
    SayInWorld(card, ports, text);
}

// The roster members who have not won in this cycle. Winners who have left the roster
// (banned) no longer count, so a cycle ends when everybody still on it has won.
std::vector<std::string> stillToWin(const Card& card) {
    const std::vector<std::string>& winners = card.prizewinners.items();
    const std::unordered_set<std::string_view> won(winners.begin(), winners.end());
    std::vector<std::string> due;
    for (const std::string& name : card.MasterAvyList.items()) {
        if (!won.contains(name))
            due.push_back(name);
    }
    return due;
}
}  // namespace

void SpotprizeClick(Card& card, Ports& ports) {
    if (card.MasterAvyList.count() == 0)
        return;
    say(card, ports, Framed(Said(card, ports, kComingUp)));

    std::vector<std::string> due = stillToWin(card);
    if (due.empty()) {
        card.prizewinners.clear();
        due = card.MasterAvyList.items();
    }
    // Drawing among those still due, rather than drawing from the whole roster until a name
    // comes up that has not won, gives each of them the same chance and always ends.
    ports.random.seed(ports.clock.timeOfDay());
    const double draw = std::clamp(ports.random.next(), 0.0, 1.0);
    const std::size_t pick =
        std::min(due.size() - 1, static_cast<std::size_t>(draw * static_cast<double>(due.size())));
    const std::string winner = due[pick];

    say(card, ports, Framed(Said(card, ports, kWinnerIs)));
    say(card, ports, Framed(" " + winner + " "));
    card.prizewinners.add(winner);
}

}  // namespace lexitile
