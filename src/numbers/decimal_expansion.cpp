// The 18-digit expansion and the program's rounding on its digits.
#include "numbers/decimal_expansion.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace trelvino::numbers {
namespace {

constexpr int exactDigits = 18;

// The 18 significant digits of |value| (correctly rounded, exact ties to
// even) and the exponent e with |value| = 0.d1 ... d18 x 10^e.
DecimalDigits exactExpansion(Extended magnitude) {
    DecimalDigits result;
    result.digits = significantDigits(magnitude, exactDigits, result.exponent);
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
// give such a magnitude that normal encoding. (The software type makes
// that encoding normal when it is built.)
Extended withNormalEncoding(Extended magnitude) {
#if TRELVINO_SOFT_EXTENDED
    return magnitude;
#else
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &magnitude, sizeof bytes);
    const bool exponentZero = bytes[8] == 0 && (bytes[9] & 0x7F) == 0;
    if (exponentZero && (bytes[7] & 0x80) != 0) {
        bytes[8] = 1;
        std::memcpy(&magnitude, bytes, sizeof bytes);
    }
    return magnitude;
#endif
}

} // namespace

DecimalDigits expandDecimal(Extended value, int maxDigits, std::optional<int> maxDecimals) {
    const Extended magnitude = withNormalEncoding(absolute(value));
    if (magnitude == 0 || isSubnormal(magnitude))
        return {};
    DecimalDigits result = exactExpansion(magnitude);
    result.negative = signBit(value);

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
    if (isNan(value))
        return "NAN";
    if (isInf(value))
        return value < 0 ? "-INF" : "INF";
    return std::nullopt;
}

std::string integerText(int value) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace trelvino::numbers
