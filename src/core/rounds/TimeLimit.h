#pragma once

#include "shell/Card.h"

namespace lexitile {

// A choice from the time-limit box or a change of its text: the countdown label follows.
void TimeLimitChange(Card& card);

}  // namespace lexitile
