// Blanks around texts.
#include "core/text/Trim.h"

namespace lexitile {

// Returns a view into text, valid only as long as the caller's buffer is. Only spaces and tabs are
// removed; for an all-blank text, e meets b and the view is empty.
std::string_view Trimmed(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

// An empty text is blank as well.
bool IsBlankText(std::string_view text) {
    return Trimmed(text).empty();
}

}  // namespace lexitile
