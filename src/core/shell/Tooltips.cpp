/*
 * Sets or clears the card's tooltip texts for a fixed list of controls. Every change goes through
 * apply, which writes each entry of kTooltips and bumps tooltipRevision. The show and hide menu
 * clicks also record the choice in showtt and its inverse hidett, while SetTooltips and
 * ClearTooltips leave that choice alone.
 */
#include "core/shell/Tooltips.h"
#include "core/text/CardText.h"

#include <utility>

namespace lexitile {

namespace {
// One text serves all nine letter slots; kTimeLimit likewise serves both MinsAllowed and
// TimeLimit.
const char* const kLetters =
    CARD_TEXT("Card", "These are the jumbled letters of the word for this round.");
const char* const kTimeLimit = CARD_TEXT(
    "Card",
    "Use this drop down list to select the number minutes players have to submit their words");

// In the order they are set.
const std::pair<const char*, const char*> kTooltips[] = {
    {"letter(1)", kLetters},
    {"letter(2)", kLetters},
    {"letter(3)", kLetters},
    {"letter(4)", kLetters},
    {"letter(5)", kLetters},
    {"letter(6)", kLetters},
    {"letter(7)", kLetters},
    {"letter(8)", kLetters},
    {"letter(9)", kLetters},
    {"ThisWord", CARD_TEXT("Card", "This is the chosen word for this round")},
    {"REjumble",
     CARD_TEXT("Card", "Click as often as you like to rejumble the letters of the chosen word")},
    {"ShowWord",
     CARD_TEXT("Card", "Click to show the word to all the players and start the game.")},
    {"RandomWord",
     CARD_TEXT("Card", "Click as often as you liske to select a random word form the list")},
    {"DeleteWord", CARD_TEXT("Card", "Click to delete the highlighted word from the list")},
    {"AddWord", CARD_TEXT("Card", "Click to add the word in the box below to the list")},
    {"WordList",
     CARD_TEXT("Card",
               "Click any word on this list to select it - or click the 'Random Word' button")},
    {"RoundScore", CARD_TEXT("Card", "These are the player scores for the current round")},
    {"TotalScore",
     CARD_TEXT("Card", "These are the player cumulative scores over the rounds played so far")},
    {"ShowRoundScore", CARD_TEXT("Card", "Click to show the scores for this round")},
    {"ShowTotalScore", CARD_TEXT("Card", "Click to show the scores so far")},
    {"MinsAllowed", kTimeLimit},
    {"TimeLimit", kTimeLimit},
    {"Countdown", CARD_TEXT("Card", "This is the time elapsed since you started the round")},
    {"SPCHECK", CARD_TEXT("Card", "Click to spell check the chosen word")},
};

// Clearing writes empty texts rather than removing entries, so every listed control keeps a key.
// The revision grows on each call, even when nothing changed.
void apply(Card& card, bool on) {
    for (const auto& [control, text] : kTooltips)
        card.tooltips[control] = on ? text : "";
    ++card.tooltipRevision;
}

void applyChoice(Card& card) {
    // hidett is always written as the inverse of showtt, so the two menu marks never agree.
    card.hidett = !card.showtt;
    apply(card, card.showtt);
}
}  // namespace

void SetTooltips(Card& card) {
    apply(card, true);
}

void ClearTooltips(Card& card) {
    apply(card, false);
}

void ShowttClick(Card& card) {
    card.showtt = true;
    applyChoice(card);
}

void HidettClick(Card& card) {
    card.showtt = false;
    applyChoice(card);
}

// Only flips the flag; nothing here applies it to a window.
void OntopClick(Card& card) {
    card.ontop = !card.ontop;
}

}  // namespace lexitile
