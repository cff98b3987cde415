#pragma once

// Calendar times as the results keep them: ISO 8601 in UTC, to the second.

#include <string>

namespace lexitile {

// "2024-05-01T20:15:03Z" for seconds since 1970.
std::string UtcText(double secondsSince1970);

}  // namespace lexitile
