#include "core/players/BanList.h"

#include <string>

#include "core/players/Roster.h"
#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/text/CardText.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kBanTitle = CARD_TEXT("Card", "Ban a Player");
const char* const kBanQuestion =
    "This ban will last until you 'un-ban' the player or clear the banned list. Do you really "
    "want to ban ";
const char* const kBanQuestionEnd = " from the game?";
const char* const kBanned = SAY_TEXT(
    "Channel", " has been banned from the game. All answers from that avatar will be ignored.");
const char* const kUnbanTitle = CARD_TEXT("Card", "Un-Ban a Player");
const char* const kUnbanQuestion = "This will 'un-ban' the player. Do you really want to un-ban ";
const char* const kUnbanQuestionEnd = "?";
const char* const kBannedHeading =
    SAY_TEXT("Channel", "The following avatars are banned from this game and will be ignored ...");
const char* const kNobodyBanned = SAY_TEXT("Channel", "No players are banned.");

// The name the host clicked, when the click landed on one.
const std::string* chosenName(const WorkingList& list) {
    const int chosen = list.selectedIndex();
    if (chosen < 0 || chosen >= list.count())
        return nullptr;
    return &list.items()[static_cast<std::size_t>(chosen)];
}

// Takes the name out of the list once the host has answered. The list is looked at again
// rather than trusted to stand as it did when the question was asked, so that nothing but the
// name the host agreed to can ever go.
void removeName(WorkingList& list, const std::string& name) {
    if (list.at(list.selectedIndex()) == name) {
        list.removeAt(list.selectedIndex());
        return;
    }
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i) == name) {
            list.removeAt(i);
            return;
        }
    }
}
}  // namespace

void MasterAvyListClick(Card& card, Ports& ports) {
    if (card.MasterAvyList.count() == 0) {
        card.AvyListPic.visible = false;
        return;
    }
    const std::string* chosen = chosenName(card.MasterAvyList);
    if (!chosen)
        return;
    const std::string name = *chosen;
    if (!ports.dialogs.askYesNo(kBanQuestion + name + kBanQuestionEnd, kBanTitle))
        return;
    removeName(card.MasterAvyList, name);
    card.Banned.add(name);
    std::string text = name + Said(card, ports, kBanned);
    SayInWorld(card, ports, text);
}

void BannedClick(Card& card, Ports& ports) {
    if (card.Banned.count() == 0) {
        card.AvyListPic.visible = false;
        return;
    }
    const std::string* chosen = chosenName(card.Banned);
    if (!chosen)
        return;
    const std::string name = *chosen;
    if (!ports.dialogs.askYesNo(kUnbanQuestion + name + kUnbanQuestionEnd, kUnbanTitle))
        return;
    removeName(card.Banned, name);
}

void ShowbannedClick(Card& card, Ports& ports) {
    SpeakNames(card, ports, card.Banned, Said(card, ports, kBannedHeading),
               Said(card, ports, kNobodyBanned));
}

void ClearBannedClick(Card& card) {
    card.Banned.clear();
}

}  // namespace lexitile
