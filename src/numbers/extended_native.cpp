// The extended type where long double is the x87 format: the hardware's
// arithmetic, and the C library's tangent and conversions under the "C"
// locale.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbers/c_locale.h"
#include "numbers/extended.h"

namespace trelvino::numbers {

Extended fromX87(std::uint16_t signAndExponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

float roundToSingle(Extended x) {
    return static_cast<float>(x);
}

double roundToDouble(Extended x) {
    return static_cast<double>(x);
}

Extended tangent(Extended x) {
    return std::tan(x);
}

std::string significantDigits(Extended magnitude, int count, int& exponent) {
    char buffer[64];
    {
        const ScopedCLocale cLocale;
        std::snprintf(buffer, sizeof buffer, "%.*Le", count - 1, magnitude);
    }
    // "d.ddddde+X": the digits before the exponent mark, whatever the radix
    // character looks like.
    std::string digits;
    const char* p = buffer;
    for (; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    exponent = ((*p == 'e') ? std::atoi(p + 1) : 0) + 1;
    return digits;
}

Extended readCNumber(const char* text, const char** end) {
    char* stop = nullptr;
    const Extended value = strtold_l(text, &stop, cLocale());
    if (end != nullptr)
        *end = stop;
    return value;
}

std::string hexText(Extended x) {
    char buffer[64];
    const ScopedCLocale cLocale;
    std::snprintf(buffer, sizeof buffer, "%La", x);
    return buffer;
}

} // namespace trelvino::numbers
