/*
 * A Random drawn from a 64-bit Mersenne Twister, with 53 random bits in each number.
 */
#pragma once

#include <random>

#include "core/shell/Random.h"

namespace lexitile {

class StdRandom : public Random {
public:
    void seed(double value) override;
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace lexitile
