// The decimal expansion that both the patterns and the general form start
// from: the exact 18-significant-digit expansion of a value, rounded half
// away from zero to a number of digits and of decimal places.
#pragma once

#include <optional>
#include <string>

#include "numbers/checked.h"

namespace trelvino::numbers {

// The value 0.d1 d2 ... dn x 10^exponent; no digits means zero (never negative).
struct DecimalDigits {
    bool negative = false;
    std::string digits; // no leading and no trailing zeros
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

// Keeps at most min(maxDigits, exponent + maxDecimals) significant digits of
// the 18-digit expansion of a finite value; no maxDecimals means no limit.
DecimalDigits expandDecimal(Extended value, int maxDigits, std::optional<int> maxDecimals);

// "INF", "-INF" or "NAN" for a value that has no digits; nothing otherwise.
std::optional<std::string> nonFiniteText(Extended value);

// A decimal integer, with a minus sign when negative.
std::string integerText(int value);

} // namespace trelvino::numbers
