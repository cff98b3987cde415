#pragma once

// The end of a round, where the round's subsystems meet: the countdown runs out, the answers
// are judged and scored, what was possible is told, and the round is kept in the results.

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// MyTimer's tick, every second while a round runs; at the end of the time, the whole end of
// the round.
void MyTimerTick(Card& card, Ports& ports);

// The end of a round once its last answers are in: judges, scores and announces them, tells
// what was possible when the host asked for it, and leaves the card ready for the next word.
void CheckAnswers(Card& card, Ports& ports);

}  // namespace lexitile
