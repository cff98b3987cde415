#pragma once

// Calendar times as the results keep them: ISO 8601 in UTC, to the second.

#include <optional>
#include <string>

namespace lexitile {

// "2024-05-01T20:15:03Z" for seconds since 1970.
std::string UtcText(double secondsSince1970);

// Seconds since 1970 of a time as UtcText writes it; nothing for any other text.
std::optional<double> SecondsOfUtc(const std::string& utc);

}  // namespace lexitile
