#pragma once

// The command line's --results-page: the page of the latest sitting and a season's leaderboard,
// written with no window from the results file and the ban list of a working folder; with the
// community's views when a community server is set.

#include <filesystem>
#include <ostream>

#include "core/shell/CommandLine.h"
#include "engines/community/CommunitySettings.h"

namespace lexitile {

// Writes request.pageFile (and its CSV) from `folder`'s results, leaving out whoever its ban
// list names. What went wrong goes to `errors`, each line begun with the program's name.
// Returns the program's exit status: 0 when the page was written, 1 otherwise. With `community`
// set, the page has the community's views too, and says when they are not up to date (the
// folder's rounds still waiting for the server, or the server out of reach: also told on
// `errors`, and the page is written all the same).
int WriteResultsPageCommand(const CommandLine& request, const std::filesystem::path& folder,
                            double nowUtc, std::ostream& errors,
                            const CommunitySettings& community = {});

}  // namespace lexitile
