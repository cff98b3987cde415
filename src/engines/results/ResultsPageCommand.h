#pragma once

// The command line's --results-page: the page of the latest sitting and a season's leaderboard,
// written with no window from the results file and the ban list of a working folder.

#include <filesystem>
#include <ostream>

#include "core/shell/CommandLine.h"

namespace lexitile {

// Writes request.pageFile (and its CSV) from `folder`'s results, leaving out whoever its ban
// list names. What went wrong goes to `errors`, each line begun with the program's name.
// Returns the program's exit status: 0 when the page was written, 1 otherwise.
int WriteResultsPageCommand(const CommandLine& request, const std::filesystem::path& folder,
                            double nowUtc, std::ostream& errors);

}  // namespace lexitile
