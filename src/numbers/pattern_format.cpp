// Writing numbers with the patterns "0.#", "0.##" and "0.00".
#include "numbers/decimal_expansion.h"
#include "numbers/number_text.h"

namespace trelvino::numbers {
namespace {

constexpr int patternDigits = 18;
constexpr int largestIntegerDigits = 18; // from 10^18 on the general form is written

int decimalPlaces(Pattern pattern) {
    return pattern == Pattern::OneOptional ? 1 : 2;
}

// Digit i (counted from 0) of the expansion, zero outside the kept digits.
char digitAt(const DecimalDigits& d, int i) {
    if (i < 0 || i >= static_cast<int>(d.digits.size()))
        return '0';
    return d.digits[static_cast<std::size_t>(i)];
}

} // namespace

std::string formatPattern(Extended value, Pattern pattern, char separator) {
    if (auto special = nonFiniteText(value))
        return *special;
    const int places = decimalPlaces(pattern);
    const DecimalDigits d = expandDecimal(value, patternDigits, places);
    if (!d.isZero() && d.exponent > largestIntegerDigits)
        return formatGeneral(value, separator);

    std::string text = d.negative ? "-" : "";
    if (d.exponent > 0)
        for (int i = 0; i < d.exponent; ++i)
            text += digitAt(d, i);
    else
        text += '0';

    std::string fraction;
    for (int i = 0; i < places; ++i)
        fraction += digitAt(d, d.exponent + i);
    if (pattern != Pattern::TwoFixed)
        fraction.erase(fraction.find_last_not_of('0') + 1); // npos + 1 == 0
    if (!fraction.empty()) {
        text += separator;
        text += fraction;
    }
    return text;
}

} // namespace trelvino::numbers
