// What the card says of the community server: see CommunityTexts.h.
#include "engines/community/CommunityTexts.h"

namespace lexitile {

// Only a count of exactly one is said in words; zero and every other count take the number, so 0
// gives "0 rounds waiting for the community server".
std::string RoundsWaitingText(std::int64_t waiting) {
    if (waiting == 1)
        return "One round waiting for the community server";
    return std::to_string(waiting) + " rounds waiting for the community server";
}

std::string RoundsWaitingNote(std::int64_t waiting) {
    return "Not up to date: " +
           (waiting == 1 ? std::string("one round") : std::to_string(waiting) + " rounds") +
           " from this card still on the way.";
}

std::string NotUpToDate(const std::string& problem) {
    return "Not up to date: " + problem;
}

// A read problem wins alone and drops the other two. Otherwise waiting rounds come first, with the
// push problem after a space. Otherwise the push problem is shown by itself. Empty means up to
// date. For example, 2 waiting with push "timeout" gives "Not up to date: 2 rounds from this card
// still on the way. timeout".
std::string CommunityLag(const std::string& readProblem, std::int64_t waiting,
                         const std::string& pushProblem) {
    if (!readProblem.empty())
        return NotUpToDate(readProblem);
    if (waiting > 0)
        return RoundsWaitingNote(waiting) + (pushProblem.empty() ? "" : " " + pushProblem);
    if (!pushProblem.empty())
        return NotUpToDate(pushProblem);
    return {};
}

}  // namespace lexitile
