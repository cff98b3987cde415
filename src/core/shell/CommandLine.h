#pragma once

// What the program was asked to do on its command line: open the card (the usual), print its
// usage or version, or write the results page with no window. Read before any window exists,
// so that none of these needs a display.

#include <optional>
#include <string>
#include <vector>

namespace lexitile {

struct CommandLine {
    enum class Action { Card, Help, Version, ResultsPage, Wrong };
    Action action = Action::Card;
    std::string pageFile;               // --results-page FILE.html
    std::optional<std::string> season;  // --season NAME
    std::string problem;                // why the line is wrong, for Action::Wrong
};

// Qt's own options (-platform xcb, -session ID from a session manager, ...) are left for Qt
// and are no error.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// How to call the program, for --help on standard output and after a wrong line on standard
// error.
std::string UsageText();

}  // namespace lexitile
