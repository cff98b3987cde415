// Waiting longer after each failure: see Backoff.h.
#include "engines/Backoff.h"

#include <algorithm>

namespace lexitile {

// The first wait is first; the generator is seeded from std::random_device.
Backoff::Backoff(double first, double longest, double jitter)
    : first_(first),
      longest_(longest),
      jitter_(jitter),
      step_(first),
      random_(std::random_device{}()) {}

// Scales the current step by a random factor in [1-jitter, 1+jitter], then doubles it up to
// longest: 1, 2, 4, capped.
double Backoff::next() {
    double wait = step_;
    if (jitter_ > 0)
        wait *= std::uniform_real_distribution<double>(1.0 - jitter_, 1.0 + jitter_)(random_);
    step_ = std::min(step_ * 2, longest_);
    return wait;
}

}  // namespace lexitile
