/*
 * Reads the number at the start of a text by copying only the accepted characters into a buffer
 * and handing that buffer to strtod. strtod therefore never sees hex, "inf" or "nan" forms; a
 * result that overflows to infinity counts as no number. Formatting uses "%.15g", and PrintNumber
 * pads the result with blanks.
 */
#include "core/shell/Numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lexitile {

std::optional<double> LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string digits;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        digits += text[i++];
    bool any = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        digits += text[i++];
        any = true;
    }
    // ".5" reads as 0.5, while a bare "." or "-" sets no digit and gives nothing.
    if (i < text.size() && text[i] == '.') {
        digits += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            digits += text[i++];
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    // An exponent is kept only when it has digits, so "2e" reads as 2. At most five characters
    // follow the 'e', so "1e400" becomes infinity and gives nothing.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exp += text[j++];
        bool expDigits = false;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) &&
               exp.size() < 6) {
            exp += text[j++];
            expDigits = true;
        }
        if (expDigits)
            digits += exp;
    }
    const double value = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

double NumberOf(std::string_view text) {
    return LeadingNumber(text).value_or(0.0);
}

std::string FormatGeneral(double value) {
    // Both 0 and -0 give "0".
    if (value == 0)
        return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

std::string PrintNumber(double value) {
    const std::string digits = FormatGeneral(value);
    // 2.5 gives " 2.5 " and -3 gives "-3 ".
    return (value < 0 ? "" : " ") + digits + " ";
}

}  // namespace lexitile
