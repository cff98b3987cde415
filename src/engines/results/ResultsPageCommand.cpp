// The --results-page command: see ResultsPageCommand.h.
#include "engines/results/ResultsPageCommand.h"

#include <utility>

#include "core/results/ResultsPage.h"
#include "core/shell/BanListFile.h"
#include "core/wordlists/HouseLists.h"
#include "engines/community/CommunityOutbox.h"
#include "engines/community/CommunityStore.h"
#include "engines/results/SqliteResultsStore.h"

namespace lexitile {

int WriteResultsPageCommand(const CommandLine& request, const std::filesystem::path& folder,
                            double nowUtc, std::ostream& errors,
                            const CommunitySettings& community) {
    SqliteResultsStore store(folder / SqliteResultsStore::kFileName, nowUtc, errors);
    for (const std::string& problem : store.takeProblems())
        errors << "lexitile: " << problem << '\n';
    WorkingList banned(Order::Sorted);
    for (std::string& name : ReadBanList(folder).names)
        banned.add(std::move(name));
    std::optional<CommunityPage> communityPage;
    if (community.isSet()) {
        // The rounds this folder's card has not yet taken to the server; a folder without the
        // queue's file has none (and gets no file from a command that only reads).
        std::int64_t waiting = 0;
        const std::filesystem::path outboxFile = folder / CommunityOutbox::kFileName;
        std::error_code ignored;
        if (std::filesystem::exists(outboxFile, ignored))
            waiting = CommunityOutbox(outboxFile).count();
        communityPage = ReadCommunityPage(community, waiting, {});
        if (!communityPage->read)
            errors << "lexitile: " << communityPage->notUpToDate << '\n';
    }
    // The page mixes languages: it names no word any of the folder's never-say lists holds.
    const WordSet neverSay = ReadNeverSayLists(folder);
    if (const auto failure = SaveResultsPage(store, request.pageFile, request.season, banned,
                                             communityPage, &neverSay)) {
        errors << "lexitile: " << *failure << '\n';
        return 1;
    }
    return 0;
}

}  // namespace lexitile
