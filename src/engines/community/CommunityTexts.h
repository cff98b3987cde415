#pragma once

// What the card says of the community server's queue and views, in one place (listed in
// README's texts).

#include <cstdint>
#include <string>

namespace lexitile {

// The status line while rounds wait: "3 rounds waiting for the community server".
std::string RoundsWaitingText(std::int64_t waiting);
// The community tab while this card's rounds wait.
std::string RoundsWaitingNote(std::int64_t waiting);
// The community tab when the server could not be read.
std::string NotUpToDate(const std::string& problem);
// Why the community's views are not up to date, or nothing when they are: the server could not
// be read, or this card's rounds are still on the way (and why the last try failed).
std::string CommunityLag(const std::string& readProblem, std::int64_t waiting,
                         const std::string& pushProblem);

}  // namespace lexitile
