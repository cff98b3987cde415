#include "Card.h"

namespace lexitile {

namespace {
const char* const kCardCaption = "Corvane Lexitile Version 1.0";
}

Card::Card() : caption(kCardCaption) {
    Countdown.caption = "3:00";
    Countdown.visible = false;
    MinsAllowed.caption = "Minutes allowed ";
    // Design sizes of the overlay panels; they are laid over the whole card when shown.
    filePict.width = 3015;
    filePict.height = 4875;
    AvyListPic.width = 2955;
    AvyListPic.height = 4455;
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
