// The 18-digit expansion and the program's rounding on its digits.
#include "numbers/decimal_expansion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbers/c_locale.h"

namespace trelvino::numbers {
namespace {

constexpr int exactDigits = 18;

// The 18 significant digits of |value| (correctly rounded, exact ties to
// even) and the exponent e with |value| = 0.d1 ... d18 x 10^e.
DecimalDigits exactExpansion(Extended magnitude) {
    char buffer[64];
    {
        const ScopedCLocale cLocale;
        std::snprintf(buffer, sizeof buffer, "%.*Le", exactDigits - 1, magnitude);
    }
    // "d.ddddde+X": take the digits before the exponent mark, whatever the
    // radix character looks like.
    DecimalDigits result;
    const char* p = buffer;
    for (; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            result.digits.push_back(*p);
    const int printfExponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    result.exponent = printfExponent + 1;
    return result;
}

// Adds one unit in the last place of a digit string; false when the carry
// runs past the first place.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

// The x87 takes an exponent field of 0 with the integer bit set (a
// pseudo-denormal, which it never produces itself) as the normal number
// with exponent field 1 and the same significand, but printf misreads it:
// give such a magnitude that normal encoding.
Extended withNormalEncoding(Extended magnitude) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &magnitude, sizeof bytes);
    const bool exponentZero = bytes[8] == 0 && (bytes[9] & 0x7F) == 0;
    if (exponentZero && (bytes[7] & 0x80) != 0) {
        bytes[8] = 1;
        std::memcpy(&magnitude, bytes, sizeof bytes);
    }
    return magnitude;
}

} // namespace

DecimalDigits expandDecimal(Extended value, int maxDigits, std::optional<int> maxDecimals) {
    const Extended magnitude = withNormalEncoding(std::fabs(value));
    if (magnitude == 0 || std::fpclassify(magnitude) == FP_SUBNORMAL)
        return {};
    DecimalDigits result = exactExpansion(magnitude);
    result.negative = std::signbit(value);

    int keep = maxDigits;
    if (maxDecimals)
        keep = std::min(keep, result.exponent + *maxDecimals);
    if (keep < 0)
        return {};
    if (keep < exactDigits) {
        const bool roundUp = result.digits[static_cast<std::size_t>(keep)] >= '5';
        result.digits.resize(static_cast<std::size_t>(keep));
        if (roundUp && !incrementDigits(result.digits)) {
            result.digits.assign(1, '1');
            ++result.exponent;
        }
    }
    const auto lastNonZero = result.digits.find_last_not_of('0');
    result.digits.resize(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);
    if (result.isZero())
        return {};
    return result;
}

std::optional<std::string> nonFiniteText(Extended value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return std::nullopt;
}

std::string integerText(int value) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace trelvino::numbers
