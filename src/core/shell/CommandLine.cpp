// The program's command line: see CommandLine.h.
#include "core/shell/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lexitile {

namespace {
// Qt's options that take a value, and those that take none (QGuiApplication, QApplication and
// the X11 platform's).
constexpr std::array<std::string_view, 13> kQtWithValue = {"-platform",
                                                           "-platformpluginpath",
                                                           "-platformtheme",
                                                           "-plugin",
                                                           "-qwindowgeometry",
                                                           "-qwindowicon",
                                                           "-qwindowtitle",
                                                           "-style",
                                                           "-stylesheet",
                                                           "-session",
                                                           "-display",
                                                           "-name",
                                                           "-title"};
// Qt flags that take no value. They are matched against the whole argument, not the part before
// '=', so "-sync=1" is reported as an unknown option.
constexpr std::array<std::string_view, 5> kQtAlone = {"-reverse", "-widgetcount", "-nograb",
                                                      "-dograb", "-sync"};

// UsageText returns this text unchanged, for both --help and a wrong line.
const char* const kUsage =
    "Usage: lexitile [--results-page FILE.html [--season NAME]]\n"
    "\n"
    "With no option Lexitile opens the card, in the folder it is started in.\n"
    "\n"
    "  --results-page FILE.html  write the results page, and a CSV of the rounds beside it,\n"
    "                            from the results kept in this folder, and end (no window)\n"
    "  --season NAME             the season whose leaderboard the page shows (the current\n"
    "                            one when left out)\n"
    "  --help                    print this and end\n"
    "  --version                 print the version and end\n"
    "\n"
    "Qt's own options (-platform, -style, -session, ...) are passed on to Qt.\n";

// A linear, case-sensitive search for an exact match; the arrays are small.
template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Builds a line whose action is Wrong and whose other fields keep their defaults. ReadCommandLine
// returns it at once, so the first problem found wins and no later argument is read.
CommandLine wrong(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Wrong;
    line.problem = std::move(problem);
    return line;
}
}  // namespace

// arguments[0] is skipped as the program's name. The loop only collects flags; the action is
// chosen after it, so the order of options does not matter except for errors. For example, "--help
// --bogus" is Wrong even though --help came first.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool help = false;
    bool version = false;
    bool page = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // --name=value is the same as --name value.
        const std::size_t equals = argument.find('=');
        // With no '=' the npos length makes name the whole argument, so "--help=x" still counts as
        // --help.
        const std::string name = argument.substr(0, equals);
        const bool joined = equals != std::string::npos;
        // Takes the value after '=', or else the next argument, advancing i so that the value is
        // not read again as an option. The next argument is taken whatever it is: "--results-page
        // --help" writes a page named "--help". It fails when nothing follows or the value is
        // empty, as in "--season=".
        auto value = [&](std::string& into) {
            if (joined) {
                into = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                into = arguments[++i];
            } else {
                return false;
            }
            return !into.empty();
        };
        if (name == "--help" || name == "-h") {
            help = true;
        } else if (name == "--version") {
            version = true;
        } else if (name == "--results-page") {
            page = true;
            if (!value(line.pageFile))
                return wrong("--results-page needs a file name");
        } else if (name == "--season") {
            std::string season;
            if (!value(season))
                return wrong("--season needs a season's name");
            // The optional is set only once a non-empty name has been read.
            line.season = season;
        } else if (among(kQtWithValue, name)) {
            // The pre-increment both steps over the value and checks that it exists.
            if (!joined && ++i >= arguments.size())
                return wrong(name + " needs a value");
        } else if (among(kQtAlone, argument)) {
            continue;
        } else if (argument.starts_with('-')) {
            return wrong("unknown option " + argument);
        } else {
            return wrong("unexpected argument " + argument);
        }
    }
    // Checked after the loop, so "--season s --results-page f" is accepted in either order.
    if (line.season && !page)
        return wrong("--season goes with --results-page");
    // Help beats Version, which beats ResultsPage: "--version --help" prints the usage. With none
    // of them set, the action stays Card.
    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    else if (page)
        line.action = CommandLine::Action::ResultsPage;
    return line;
}

std::string UsageText() {
    return kUsage;
}

}  // namespace lexitile
