#pragma once

// Texts cut into lines and lines joined into texts.

#include <string>
#include <string_view>
#include <vector>

namespace lexitile {

// Splits at CR LF, LF or CR alone; a final line end gives no empty last line.
std::vector<std::string> SplitLines(std::string_view text);

// Each line ended by CR LF, as the card's files end their lines; any container of lines.
template <typename Lines>
std::string JoinCrLf(const Lines& lines) {
    std::size_t size = 0;
    for (const auto& l : lines)
        size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}
// The same for a list written out in place: JoinCrLf({"a", "b"}).
std::string JoinCrLf(const std::vector<std::string>& lines);

// Joins lines of a message the way the card's boxes expect: a carriage return alone.
std::string JoinLines(const std::vector<std::string>& lines);

// The text on one line: CR and LF become blanks and NUL is dropped, so no text can start a
// line of its own or end one early.
std::string OneLine(std::string_view text);

}  // namespace lexitile
