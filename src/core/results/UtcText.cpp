// Calendar times as the results keep them: see UtcText.h.
#include "core/results/UtcText.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace lexitile {

std::string UtcText(double secondsSince1970) {
    // floor takes 1.9 to second 1 and -0.5 to -1, so fractions always round down.
    const std::time_t t = static_cast<std::time_t>(std::floor(secondsSince1970));
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::optional<double> SecondsOfUtc(const std::string& utc) {
    std::tm parts{};
    char zone = 0;
    char end = 0;
    // Eight conversions are asked for and exactly seven must match, so any character after the 'Z'
    // makes eight and the text is refused.
    if (std::sscanf(utc.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%c", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &zone,
                    &end) != 7 ||
        zone != 'Z')
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so "2024-05" becomes 124 and 4 before
    // timegm reads the parts as UTC.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return static_cast<double>(timegm(&parts));
}

}  // namespace lexitile
