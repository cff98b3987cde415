#pragma once

#include "core/shell/Ports.h"

namespace lexitile {

// Lets other events run for about a second.
void WaitOneSecond(Ports& ports);
// Blocks for two seconds; nothing else runs.
void TwoSecondWait(Ports& ports);

}  // namespace lexitile
