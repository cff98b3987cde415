#pragma once

// How long to wait before trying again after a failure: the first wait, doubled after each
// failure up to the longest, back to the first after a success. A jitter spreads each wait
// evenly by that share either side, so clients cut off together do not all come back at once.
// Used by every connection that retries: IRC, Discord's gateway and REST, the community's
// pushing and watching threads.

#include <random>

namespace lexitile {

class Backoff {
public:
    // Any unit (seconds, milliseconds); `jitter` a share below 1 (0.5: half to one and a half).
    Backoff(double first, double longest, double jitter = 0.0);

    // The wait before the next try; the one after it is twice as long.
    double next();
    // After a success: the next wait is the first again.
    void reset() { step_ = first_; }

private:
    double first_;
    double longest_;
    double jitter_;
    double step_;
    std::minstd_rand random_;
};

}  // namespace lexitile
