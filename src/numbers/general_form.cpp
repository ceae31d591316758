// Writing numbers in the general form: at most 15 significant digits, fixed
// from 0.0001 to below 10^15, scientific outside.
#include "numbers/decimal_expansion.h"
#include "numbers/number_text.h"

namespace trelvino::numbers {
namespace {

// The exponent is that of 0.ddd x 10^exponent, so both bounds are inclusive: 15 still admits
// values just below 10^15, and -3 admits 0.0001, which is 0.1 x 10^-3.
constexpr int generalDigits = 15;
constexpr int largestFixedExponent = 15;
constexpr int smallestFixedExponent = -3;

} // namespace

std::string formatGeneral(Extended value, char separator) {
    if (auto special = nonFiniteText(value))
        return *special;
    const DecimalDigits d = expandDecimal(value, generalDigits, std::nullopt);
    // Returns before the sign is written, so a negative value that comes out as zero gives "0"
    // too.
    if (d.isZero())
        return "0";

    std::string text = d.negative ? "-" : "";
    const auto count = static_cast<int>(d.digits.size());
    if (d.exponent > largestFixedExponent || d.exponent < smallestFixedExponent) {
        text += d.digits.front();
        if (count > 1) {
            text += separator;
            text.append(d.digits, 1);
        }
        text += 'E';
        // One digit stands before the separator, so the written exponent is one lower: digits "15"
        // with exponent 17 give 1.5E16.
        text += integerText(d.exponent - 1);
    } else if (d.exponent <= 0) {
        text += '0';
        text += separator;
        // Digits "12" with exponent -2 give 0.0012.
        text.append(static_cast<std::size_t>(-d.exponent), '0');
        text += d.digits;
    } else if (count <= d.exponent) {
        text += d.digits;
        text.append(static_cast<std::size_t>(d.exponent - count), '0');
    } else {
        text.append(d.digits, 0, static_cast<std::size_t>(d.exponent));
        text += separator;
        text.append(d.digits, static_cast<std::size_t>(d.exponent));
    }
    return text;
}

} // namespace trelvino::numbers
