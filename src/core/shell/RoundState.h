#pragma once

// The card's part that says where the game stands: which round, whether it runs, and what
// the round start and the countdown remember between their steps.

#include <string>

namespace lexitile {

struct RoundState {
    int RoundInProgress = 0;
    int RoundNumber = 0;
    double RoundStart = 0;  // on the monotonic clock
    int ChosenIndex = -1;
    std::string RoundMarker;
    std::string Banner;
    std::string Host;
    bool roundStarting = false;  // the round start is under way (it lets events run)
    int lastSecondHandled = -1;  // the countdown's last whole second, so none runs twice
};

}  // namespace lexitile
