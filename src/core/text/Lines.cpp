// Texts cut into lines and lines joined into texts.
#include "core/text/Lines.h"

namespace lexitile {

// A CR directly followed by LF ends one line, not two. For example, "a\r\n\nb" gives "a", "", "b":
// the LF after the CR is skipped, and the lone LF ends an empty line. An empty text gives no
// lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    // After a final line end, start equals text.size(), so no empty last line is added.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

// Forwards to the template; this overload lets a braced list bind to a vector.
std::string JoinCrLf(const std::vector<std::string>& lines) {
    return JoinCrLf<std::vector<std::string>>(lines);
}

// The separator goes only between lines, so there is no trailing CR; no lines give an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += '\r';
        out += lines[i];
    }
    return out;
}

std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\0')
            continue;
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

}  // namespace lexitile
