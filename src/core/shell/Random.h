#pragma once

namespace lexitile {

class Random {
public:
    virtual ~Random() = default;
    virtual void seed(double value) = 0;
    // A number in [0, 1).
    virtual double next() = 0;
};

}  // namespace lexitile
