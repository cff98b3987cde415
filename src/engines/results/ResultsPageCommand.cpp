// The --results-page command: see ResultsPageCommand.h.
#include "engines/results/ResultsPageCommand.h"

#include <utility>

#include "core/results/ResultsPage.h"
#include "core/shell/BanListFile.h"
#include "engines/results/SqliteResultsStore.h"

namespace lexitile {

int WriteResultsPageCommand(const CommandLine& request, const std::filesystem::path& folder,
                            double nowUtc, std::ostream& errors) {
    SqliteResultsStore store(folder / SqliteResultsStore::kFileName, nowUtc, errors);
    for (const std::string& problem : store.takeProblems())
        errors << "lexitile: " << problem << '\n';
    WorkingList banned(Order::Sorted);
    for (std::string& name : ReadBanList(folder).names)
        banned.add(std::move(name));
    if (const auto failure = SaveResultsPage(store, request.pageFile, request.season, banned)) {
        errors << "lexitile: " << *failure << '\n';
        return 1;
    }
    return 0;
}

}  // namespace lexitile
