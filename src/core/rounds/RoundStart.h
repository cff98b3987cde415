#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"
#include "core/text/CardText.h"

namespace lexitile {

inline constexpr const char* kUsedWordsFile = "usedwords.nlw";

// The used-words file of a language: "usedwords.nlw" for English, else with the language's
// suffix ("usedwords-de.nlw").
std::string UsedWordsFileName(const Language& language);
// "Show Word"'s caption while a round runs; the card makes room for it.
inline constexpr const char* kShowWordAgain = CARD_TEXT("Card", "Show Word Again");

// "Show Word": starts the round, or during a round says the letters again.
void ShowWordClick(Card& card, Ports& ports);
// Learns the host avatar's name from the banner line the host just spoke.
void FindHost(Card& card, Ports& ports);
// Says the three rows of the letter grid.
void SayLetterRows(Card& card, Ports& ports);
// "Minutes allowed ": says the time limit.
void MinsAllowedClick(Card& card, Ports& ports);
// Options > Show > "Rules".
void ShowrulesClick(Card& card, Ports& ports);
// The round's name: "One" .. "One Hundred", then digits.
std::string RoundName(const Card& card);

}  // namespace lexitile
