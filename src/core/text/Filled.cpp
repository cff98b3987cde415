// A text's placeholders filled in: see Filled.h.
#include "core/text/Filled.h"

namespace lexitile {

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    auto value = values.begin();
    std::size_t i = 0;
    while (i < text.size()) {
        const bool placeholder =
            text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'd');
        // Once the values run out, later placeholders are copied as written: Filled("%s of %d",
        // {"3"}) gives "3 of %d".
        if (placeholder && value != values.end()) {
            out += *value++;
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace lexitile
