#pragma once

// The card's own settings beyond the five-line settings file, which keeps its old form:
// Random Word's kind, whether to say what was possible after the scores, the home page and
// complaints address the players are told, and the card's size, in lexitile-extras.ini beside
// it ("randomword=rich", "saypossible=yes", "homepage=https://...", "complaints=...",
// "cardsize=large"), the language the words are played in ("language=de") and the one the
// card's own texts are shown in ("cardlanguage=de"; none: the desktop's).

#include "core/shell/Card.h"

namespace lexitile {

inline constexpr const char* kExtrasFile = "lexitile-extras.ini";

// Takes the choices from the file in the settings folder; a missing or odd value keeps the
// default.
void ReadExtras(Card& card);
// Replaces the file atomically with the card's choices; returns what went wrong, or nothing.
std::string WriteExtras(const Card& card);

// The menu items: Options > Random Word > ..., and Options > Show > "Say it after the scores".
void RandomAnyClick(Card& card);
void RandomRichClick(Card& card);
void RandomLeanClick(Card& card);
void SaypossibleClick(Card& card);
// Options > Card size > Classic, Large, Larger.
void CardSizeClassicClick(Card& card);
void CardSizeLargeClick(Card& card);
void CardSizeLargerClick(Card& card);

}  // namespace lexitile
