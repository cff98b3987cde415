// The latest sitting: see Sitting.h.
#include "core/results/Sitting.h"

#include "core/results/UtcText.h"

namespace lexitile {

bool BeginsSitting(const std::string& previousEndedUtc, const std::string& startedUtc) {
    const std::optional<double> ended = SecondsOfUtc(previousEndedUtc);
    const std::optional<double> started = SecondsOfUtc(startedUtc);
    // If either time cannot be read, the result is false. A gap of exactly 21600 seconds does
    // begin a new sitting.
    return ended && started && *started - *ended >= kSittingGapSeconds;
}

}  // namespace lexitile
