/*
 * ShowplayersClick speaks the roster into the world, with a heading and an empty-roster line both
 * passed through Said. SpeakNames says the empty line alone, or queues the heading and one line of
 * names on WAOutput, then flushes that queue.
 */
#include "core/players/Roster.h"

#include "core/rounds/OutputQueue.h"
#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/text/Trim.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kPlayersHeading =
    SAY_TEXT("Channel", "The following players have participated in the game so far ...");
const char* const kNoPlayers = SAY_TEXT("Channel", "No players have taken part so far.");
}  // namespace

void SpeakNames(Card& card, Ports& ports, const WorkingList& names, const std::string& heading,
                const std::string& none) {
    if (names.count() == 0) {
        std::string text = none;
        SayInWorld(card, ports, text);
        return;
    }
    std::string line;
    for (const std::string& name : names.items()) {
        // Each name is led by a space, so Trim removes only the first one: names "a" and "b" build
        // " a b" and are spoken as "a b".
        line += ' ';
        line += name;
    }
    card.WAOutput.add(heading);
    card.WAOutput.add(Trim(line));
    // A long line of names is cut at the spaces between them.
    FlushWAOutput(card, ports);
}

void ShowplayersClick(Card& card, Ports& ports) {
    SpeakNames(card, ports, card.MasterAvyList, Said(card, ports, kPlayersHeading),
               Said(card, ports, kNoPlayers));
}

}  // namespace lexitile
