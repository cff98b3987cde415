#include "Card.h"

namespace lexitile {

namespace {
const char* const kCardCaption = "Corvane Lexitile Version 1.0";
}

Card::Card() : caption(kCardCaption) {
    Countdown.caption = "3:00";
    Countdown.visible = false;
    MinsAllowed.caption = "Minutes allowed ";
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\r';
        out += lines[i];
    }
    return out;
}

}  // namespace lexitile
