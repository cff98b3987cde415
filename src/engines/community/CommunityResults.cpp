// The results port with a community server: see CommunityResults.h.
#include "engines/community/CommunityResults.h"

#include "engines/community/CommunityStore.h"

namespace lexitile {

CommunityResults::CommunityResults(ResultsStore& local, std::filesystem::path outboxFile,
                                   CommunitySettings settings, CommunityPusher::Listener listener)
    : local_(local),
      outbox_(outboxFile),
      settings_(settings),
      pusher_(std::make_unique<CommunityPusher>(std::move(outboxFile), std::move(settings),
                                                std::move(listener))) {
    if (auto why = outbox_.open())
        problems_.push_back("The rounds for the community server cannot be kept (" + *why +
                            "); this card's rounds stay on this computer only.");
}

std::optional<std::string> CommunityResults::keepRound(const RoundRecord& round) {
    if (auto failure = local_.keepRound(round))
        return failure;
    // Kept here; the server's copy follows when it can. A round the outbox cannot take is
    // still kept, and the host is told at once.
    if (auto why = outbox_.add(round))
        return "Kept on this computer, but not queued for the community server: " + *why;
    pusher_->wake();
    return std::nullopt;
}

std::optional<std::string> CommunityResults::startSeason(const std::string& name,
                                                         const std::string& startedUtc) {
    if (auto failure = local_.startSeason(name, startedUtc))
        return failure;
    CommunityStore server(settings_);
    std::optional<std::string> why = server.open();
    if (!why)
        why = server.startSeason(name, startedUtc);
    if (why)
        return "The season began on this computer, but not for the community: " + *why;
    return std::nullopt;
}

std::vector<std::string> CommunityResults::takeProblems() {
    std::vector<std::string> out = local_.takeProblems();
    out.insert(out.end(), problems_.begin(), problems_.end());
    problems_.clear();
    return out;
}

}  // namespace lexitile
