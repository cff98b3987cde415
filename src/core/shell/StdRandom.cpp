/*
 * The double's bit pattern becomes the seed, so equal doubles give equal sequences and no fraction
 * of the value is lost.
 */
#include "core/shell/StdRandom.h"

#include <cstring>

namespace lexitile {

void StdRandom::seed(double value) {
    std::uint64_t bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    std::memcpy(&bits, &value, sizeof(bits));
    engine_.seed(bits);
}

double StdRandom::next() {
    return std::generate_canonical<double, 53>(engine_);
}

}  // namespace lexitile
