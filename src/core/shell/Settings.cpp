/*
 * Reads and writes the settings file: a header line, then top, left, time limit and the tooltip
 * choice, one per line, in the same order both ways.
 */
#include "core/shell/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "core/shell/Numbers.h"
#include "core/text/LetterCase.h"
#include "core/text/Lines.h"
#include "core/text/Trim.h"

namespace lexitile {

namespace {
const char* const kHeader = "[Corvane Lexitile]";

}  // namespace

Settings ParseSettings(std::string_view text) {
    Settings s;
    const std::vector<std::string> lines = SplitLines(text);
    // A missing or different header gives a Settings with every field empty, so nothing from a
    // foreign file is used.
    if (lines.empty() || Trim(lines[0]) != kHeader)
        return s;
    // A missing line, or one with no leading number, leaves its field empty instead of zero.
    auto number = [&](std::size_t i) -> std::optional<double> {
        if (i >= lines.size())
            return std::nullopt;
        return LeadingNumber(Trim(lines[i]));
    };
    s.top = number(1);
    s.left = number(2);
    s.timeLimit = number(3);
    if (lines.size() > 4)
        s.tooltips = Trim(lines[4]);
    return s;
}

std::string SettingsText(double top, double left, double timeLimit, bool tooltips) {
    return JoinCrLf({kHeader, PrintNumber(top), PrintNumber(left), PrintNumber(timeLimit),
                     tooltips ? "True" : "False"});
}

bool TruthValue(std::string_view text) {
    const std::string t = LowerCase(Trim(text));
    if (t == "false")
        return false;
    if (t == "true")
        return true;
    // Only a text made wholly of digits, signs, points and exponent letters is read as a number:
    // "0.0" is false, "0x" is true.
    if (const auto n = LeadingNumber(t);
        n && Trim(t).find_first_not_of("+-.0123456789eE") == std::string::npos) {
        return *n != 0;
    }
    return true;
}

std::string SettingsFolder() {
    std::string dir;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        dir = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::string(home) + "/.config";
    } else {
        dir = ".";
    }
    // dir is never empty here, so back() is safe.
    if (dir.back() != '/')
        dir += '/';
    return dir;
}

}  // namespace lexitile
