// Calendar times as the results keep them: see UtcText.h.
#include "core/results/UtcText.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace lexitile {

std::string UtcText(double secondsSince1970) {
    const std::time_t t = static_cast<std::time_t>(std::floor(secondsSince1970));
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace lexitile
