#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexitile {

// The leading number of a text: blanks skipped, digits with an optional sign and decimal
// point and exponent. No number gives nothing.
std::optional<double> LeadingNumber(std::string_view text);
// As above, with 0 for no number.
double NumberOf(std::string_view text);

// A number in its general form: no blanks, no trailing zeros ("6", "2.5", "-3").
std::string FormatGeneral(double value);

// A number as a print statement writes it: a blank (or the minus sign), the digits, a blank.
std::string PrintNumber(double value);

}  // namespace lexitile
