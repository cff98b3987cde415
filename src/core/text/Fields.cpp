// Comma- or line-separated fields.
#include "core/text/Fields.h"

#include <algorithm>

#include "core/text/Lines.h"
#include "core/text/Trim.h"

namespace lexitile {

std::vector<std::string> ReadFields(std::string_view text) {
    std::vector<std::string> fields;
    // One slot per line plus one is only an estimate; lines holding commas give more fields.
    fields.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto atEnd = [&](std::size_t k) {
        return k >= n || text[k] == ',' || text[k] == '\r' || text[k] == '\n';
    };
    while (i < n) {
        while (i < n && IsBlank(text[i]))
            ++i;
        std::string_view field;
        // A quoted field ends at its closing quote or at the line's end, so an unclosed quote
        // never runs into the next line. Its blanks are kept untrimmed.
        if (i < n && text[i] == '"') {
            const std::size_t open = i + 1;
            std::size_t close = open;
            while (close < n && text[close] != '"' && text[close] != '\r' && text[close] != '\n') {
                ++close;
            }
            field = text.substr(open, close - open);
            i = close < n && text[close] == '"' ? close + 1 : close;
            while (!atEnd(i))
                ++i;  // what follows the closing quote is dropped
        } else {
            const std::size_t start = i;
            while (!atEnd(i))
                ++i;
            field = Trimmed(text.substr(start, i - start));
        }
        // Steps over the separator, taking CR LF as one.
        if (i < n) {
            if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')
                ++i;
            ++i;
        }
        // Example: a, "b,c" x ,, gives "a" and "b,c". The text after the quote is dropped, and the
        // empty field between the last commas is left out, as is a quoted field of blanks only.
        if (!IsBlankText(field))
            fields.emplace_back(field);
    }
    return fields;
}

std::string FieldLines(const std::vector<std::string>& fields) {
    std::vector<std::string> lines;
    lines.reserve(fields.size());
    for (const auto& field : fields) {
        // Quoting keeps what ReadFields would otherwise split at a comma or trim at the ends.
        const bool quoted = field.find(',') != std::string::npos ||
                            (!field.empty() && (IsBlank(field.front()) || IsBlank(field.back())));
        lines.push_back(quoted ? "\"" + field + "\"" : field);
    }
    return JoinCrLf(lines);
}

}  // namespace lexitile
