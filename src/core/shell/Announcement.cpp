/*
 * Builds the card's announcement strings in UTF-8: Framed puts three yen signs on each side of a
 * text, and LetterRow spaces three grid letters with no-break spaces.
 */
#include "core/shell/Announcement.h"

namespace lexitile {

namespace {
const char* const kYen3 = "\u00A5\u00A5\u00A5";
const char* const kNoBreakSpace = "\u00A0";
}  // namespace

std::string Framed(std::string_view text) {
    std::string out = kYen3;
    out += text;
    out += kYen3;
    return out;
}

std::string LetterRow(std::string_view a, std::string_view b, std::string_view c) {
    std::string row = kNoBreakSpace;
    for (const std::string_view letter : {a, b, c}) {
        row += letter;
        row += kNoBreakSpace;
    }
    return row;
}

}  // namespace lexitile
