#include "rounds/TimeLimit.h"

namespace lexitile {

void TimeLimitChange(Card& card) {
    card.Countdown.caption = card.TimeLimitText + ":00";
}

}  // namespace lexitile
