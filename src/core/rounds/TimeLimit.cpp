/*
 * Keeps the countdown label in step with the time-limit box and blocks changes while a round runs.
 * TimeLimitChosen trims the picked text, takes it only when it is one of TimeLimitChoices and no
 * round runs, stores it, then calls TimeLimitChange to set the caption. TimeLimitGotFocus, during
 * a round, shows a notice and bumps focusWordToAdd.
 */
#include "core/rounds/TimeLimit.h"

#include <algorithm>

#include "core/text/CardText.h"
#include "core/text/Trim.h"

namespace lexitile {

namespace {
const char* const kNoChange = CARD_TEXT(
    "Card",
    "You cannot change the time limit while a round is in progress - people would just get mad "
    "at you.");
const char* const kNoChangeTitle = CARD_TEXT("Card", "Stop That!!!");
}  // namespace

void TimeLimitChange(Card& card) {
    // The text counts as whole minutes: a choice of "5" shows "5:00".
    card.Countdown.caption = card.TimeLimitText + ":00";
}

void TimeLimitChosen(Card& card, const std::string& text) {
    const std::string choice = Trim(text);
    const auto& choices = card.TimeLimitChoices;
    // Only a RoundInProgress of exactly 1 blocks the change.
    if (card.RoundInProgress == 1 ||
        std::find(choices.begin(), choices.end(), choice) == choices.end()) {
        return;
    }
    card.TimeLimitText = choice;
    TimeLimitChange(card);
}

void TimeLimitGotFocus(Card& card, Ports& ports) {
    if (card.RoundInProgress != 1)
        return;
    ports.dialogs.information(kNoChange, kNoChangeTitle);
    ++card.focusWordToAdd;
}

}  // namespace lexitile
