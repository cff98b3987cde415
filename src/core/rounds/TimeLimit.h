#pragma once

#include <string>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// A choice from the time-limit box or a change of its text: the countdown label follows.
void TimeLimitChange(Card& card);

// The host picked a text in the box. Only the box's own choices count, and none while a
// round runs (the players were told the limit): then the box keeps its text.
void TimeLimitChosen(Card& card, const std::string& text);

// The box got the focus: refused during a round, and the focus goes to the word-to-add box.
void TimeLimitGotFocus(Card& card, Ports& ports);

}  // namespace lexitile
