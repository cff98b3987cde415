// The card's starting captions.
#include "core/shell/Card.h"

namespace lexitile {

namespace {
const char* const kCardCaption = "Corvane Lexitile Version 1.0";
}

Card::Card() : caption(kCardCaption) {
    Countdown.caption = "3:00";
    Countdown.visible = false;
    MinsAllowed.caption = "Minutes allowed ";
}

}  // namespace lexitile
