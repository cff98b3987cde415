#pragma once

#include "core/shell/Random.h"

namespace lexitile::test {

// Always the middle of the range, so every run of an input goes the same way.
class HalfRandom : public Random {
public:
    void seed(double) override {}
    double next() override { return 0.5; }
};

}  // namespace lexitile::test
