#pragma once

// The real spell checker for tests, benchmarks and fuzzers: each dictionary is loaded once per
// program, from the system's Hunspell folder, so that results do not depend on the locale of
// the machine running them.

#include "engines/NuspellEngine.h"

namespace lexitile::test {

NuspellEngine& AmericanDictionary();
NuspellEngine& BritishDictionary();

}  // namespace lexitile::test
