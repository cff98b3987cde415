#pragma once

// A table case of a parameterised test prints as its name, so a failure says which case.
// A test file brings it in with `using lexitile::test::PrintTo;` in the namespace of its cases.

#include <concepts>
#include <ostream>
#include <string_view>

namespace lexitile::test {

template <class Case>
requires requires(const Case& c) {
    { c.name } -> std::convertible_to<std::string_view>;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << std::string_view(c.name);
}

}  // namespace lexitile::test
