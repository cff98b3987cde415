// The results port with a community server: see CommunityResults.h.
#include "engines/community/CommunityResults.h"

#include "engines/community/CommunityStore.h"

namespace lexitile {

CommunityResults::CommunityResults(SqliteResultsStore& local, std::filesystem::path outboxFile)
    : local_(local), outboxFile_(std::move(outboxFile)), outbox_(outboxFile_) {}

CommunityResults::~CommunityResults() = default;

void CommunityResults::configure(const CommunitySettings& settings,
                                 CommunityPusher::Listener listener) {
    pusher_.reset();
    listener_ = nullptr;
    settings_ = settings;
    if (!settings_.isSet())
        return;
    if (auto why = outbox_.open())
        problems_.push_back("The rounds for the community server cannot be kept (" + *why +
                            "); this card's rounds stay on this computer only.");
    listener_ = listener;
    pusher_ = std::make_unique<CommunityPusher>(outboxFile_, settings_, std::move(listener));
    // What the last run kept but could not queue before it ended.
    handOn("A round kept on this computer cannot wait for the community server: ");
}

CommunityPushStatus CommunityResults::pushStatus() const {
    return pusher_ ? pusher_->status() : CommunityPushStatus{};
}

bool CommunityResults::waitUntilSent(std::chrono::milliseconds limit) {
    return pusher_ && pusher_->waitUntilEmpty(limit);
}

void CommunityResults::retryNow() {
    if (pusher_)
        pusher_->wake();
}

void CommunityResults::handOn(const char* notQueued) {
    // Kept here whatever happens; the server's copy follows when it can. What the outbox cannot
    // take stays marked for the next try, and the host is told through the status.
    for (const HandOn& mark : local_.handOns()) {
        std::optional<std::string> why;
        if (mark.kind == HandOn::Kind::Season) {
            why = outbox_.addSeason(mark.seasonName, mark.startedUtc, mark.id);
        } else if (const std::optional<RoundRecord> round = local_.findRound(mark.roundId)) {
            why = mark.kind == HandOn::Kind::Round ? outbox_.add(*round, mark.id)
                                                   : outbox_.addCorrection(*round, mark.id);
        }
        // A round the file no longer holds has nothing to hand on.
        if (!why)
            why = local_.handedOver(mark.seq);
        if (why) {
            if (listener_)
                listener_({outbox_.count(), notQueued + *why});
            break;
        }
    }
    pusher_->wake();
}

std::optional<std::string> CommunityResults::keepRound(const RoundRecord& round) {
    if (!pusher_)
        return local_.keepRound(round);
    if (auto failure = local_.keepRound(round, NewRoundId()))
        return failure;
    handOn("This round is kept on this computer but cannot wait for the community server: ");
    return std::nullopt;
}

std::optional<std::string> CommunityResults::correctRound(const RoundRecord& round) {
    if (!pusher_)
        return local_.correctRound(round);
    if (auto failure = local_.correctRound(round, NewRoundId()))
        return failure;
    handOn("This round is corrected on this computer but cannot wait for the community server: ");
    return std::nullopt;
}

std::optional<std::string> CommunityResults::startSeason(const std::string& name,
                                                         const std::string& startedUtc) {
    if (!pusher_)
        return local_.startSeason(name, startedUtc);
    // In the queue with the rounds, so the rounds after it count for it on the server too,
    // whenever the server is back.
    if (auto failure = local_.startSeason(name, startedUtc, NewRoundId()))
        return failure;
    handOn("This season began on this computer but cannot wait for the community server: ");
    return std::nullopt;
}

std::optional<CommunityPage> CommunityResults::communityPage() {
    if (!settings_.isSet())
        return std::nullopt;
    const CommunityPushStatus status = pushStatus();
    return ReadCommunityPage(settings_, status.waiting, status.problem);
}

std::vector<std::string> CommunityResults::takeProblems() {
    std::vector<std::string> out = local_.takeProblems();
    out.insert(out.end(), problems_.begin(), problems_.end());
    problems_.clear();
    return out;
}

}  // namespace lexitile
