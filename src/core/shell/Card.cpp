// The card's starting captions.
#include "core/shell/Card.h"
#include "core/text/CardText.h"

namespace lexitile {

namespace {
const char* const kCardCaption = CARD_TEXT("Card", "Corvane Lexitile Version 1.0");
}

// Only these captions differ from the members' defaults. The countdown starts hidden, at 3:00,
// which matches the default TimeLimitText of "3".
Card::Card() : caption(kCardCaption) {
    Countdown.caption = "3:00";
    Countdown.visible = false;
    MinsAllowed.caption = CARD_TEXT("Card", "Minutes allowed ");
}

}  // namespace lexitile
