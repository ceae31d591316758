// The extended type: the x87 80-bit format (64-bit significand with its
// explicit integer bit, 15-bit exponent, gradual underflow, round to nearest
// even). Where long double is that format it is long double; elsewhere (or
// with TRELVINO_SOFT_EXTENDED) it is a class of the same encoding whose
// operations are computed in software, each correctly rounded as the x87
// rounds it. The functions below are the same on both paths; the checked
// steps the tools use are in checked.h.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace trelvino::numbers {

#if TRELVINO_SOFT_EXTENDED

class Extended {
public:
    constexpr Extended() = default; // +0
    constexpr Extended(int value) : Extended(static_cast<long long>(value)) {}
    constexpr Extended(long long value);
    static constexpr Extended fromUnsigned(std::uint64_t magnitude);
    constexpr Extended(float value) : Extended(static_cast<double>(value)) {}
    constexpr Extended(double value);
    // Rounded to nearest even where long double is wider than the x87 format.
    Extended(long double value);

    // The x87 encoding. Encodings the x87 never produces are taken as it
    // takes them: a pseudo-denormal as the number it stands for, unnormals,
    // pseudo-infinities and pseudo-NaNs as a NaN.
    static constexpr Extended fromX87(std::uint16_t signAndExponent, std::uint64_t significand);
    constexpr std::uint16_t signAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    explicit operator double() const;
    // Towards zero, as a cast of a number to int.
    explicit operator int() const;

    constexpr Extended operator-() const {
        return raw(static_cast<std::uint16_t>(signAndExponent_ ^ 0x8000), significand_);
    }
    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

    // IEEE comparisons: a NaN is unordered, -0 equals +0.
    friend constexpr bool operator==(Extended a, Extended b) {
        return !a.isNan() && !b.isNan() && compare(a, b) == 0;
    }
    friend constexpr bool operator<(Extended a, Extended b) {
        return !a.isNan() && !b.isNan() && compare(a, b) < 0;
    }
    friend constexpr bool operator>(Extended a, Extended b) { return b < a; }
    friend constexpr bool operator<=(Extended a, Extended b) {
        return !a.isNan() && !b.isNan() && compare(a, b) <= 0;
    }
    friend constexpr bool operator>=(Extended a, Extended b) { return b <= a; }

    constexpr int biasedExponent() const { return signAndExponent_ & 0x7FFF; }
    constexpr bool negative() const { return (signAndExponent_ & 0x8000) != 0; }
    constexpr bool isNan() const { return biasedExponent() == 0x7FFF && (significand_ << 1) != 0; }
    constexpr bool isInf() const { return biasedExponent() == 0x7FFF && (significand_ << 1) == 0; }
    constexpr bool isZero() const { return biasedExponent() == 0 && significand_ == 0; }

private:
    static constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t quietNan = std::uint64_t{3} << 62;

    static constexpr Extended raw(std::uint16_t signAndExponent, std::uint64_t significand) {
        Extended e;
        e.signAndExponent_ = signAndExponent;
        e.significand_ = significand;
        return e;
    }
    // The sign of a - b for values that are not NaNs.
    static constexpr int compare(Extended a, Extended b) {
        const bool aNegative = a.negative() && !a.isZero();
        const bool bNegative = b.negative() && !b.isZero();
        if (aNegative != bNegative)
            return aNegative ? -1 : 1;
        int magnitude = 0;
        if (a.biasedExponent() != b.biasedExponent())
            magnitude = a.biasedExponent() < b.biasedExponent() ? -1 : 1;
        else if (a.significand_ != b.significand_)
            magnitude = a.significand_ < b.significand_ ? -1 : 1;
        return aNegative ? -magnitude : magnitude;
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

constexpr Extended Extended::fromUnsigned(std::uint64_t magnitude) {
    if (magnitude == 0)
        return Extended();
    const int shift = std::countl_zero(magnitude);
    return raw(static_cast<std::uint16_t>(16383 + 63 - shift), magnitude << shift);
}

constexpr Extended::Extended(long long value) {
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                             : static_cast<std::uint64_t>(value);
    *this = negative ? -fromUnsigned(magnitude) : fromUnsigned(magnitude);
}

constexpr Extended::Extended(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int sign = (bits >> 63) != 0 ? 0x8000 : 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    int biased = 0;
    if (exponent == 0x7FF) {
        biased = 0x7FFF;
        significand_ = fraction == 0 ? integerBit : quietNan | (fraction << 11);
    } else if (exponent != 0) {
        biased = exponent + 16383 - 1023;
        significand_ = integerBit | (fraction << 11);
    } else if (fraction != 0) { // a double denormal is a normal extended number
        // fraction x 2^-1074 == (fraction << shift) x 2^(biased - 16383 - 63)
        const int shift = std::countl_zero(fraction);
        biased = 16383 + 63 - 1074 - shift;
        significand_ = fraction << shift;
    }
    signAndExponent_ = static_cast<std::uint16_t>(sign | biased);
}

constexpr Extended Extended::fromX87(std::uint16_t signAndExponent, std::uint64_t significand) {
    const int biased = signAndExponent & 0x7FFF;
    const auto sign = static_cast<std::uint16_t>(signAndExponent & 0x8000);
    const bool integer = (significand & integerBit) != 0;
    if (biased == 0 && integer) // pseudo-denormal
        return raw(static_cast<std::uint16_t>(sign | 1), significand);
    if (biased != 0 && !integer) // unnormal, pseudo-infinity, pseudo-NaN
        return raw(static_cast<std::uint16_t>(sign | 0x7FFF), quietNan);
    return raw(signAndExponent, significand);
}

// The constant nearest to pi: significand C90FDAA22168C235 * 2^-62.
inline constexpr Extended pi = Extended::fromX87(0x4000, 0xC90FDAA22168C235);

constexpr bool isNan(Extended x) {
    return x.isNan();
}
constexpr bool isInf(Extended x) {
    return x.isInf();
}
constexpr bool isFinite(Extended x) {
    return x.biasedExponent() != 0x7FFF;
}
constexpr bool signBit(Extended x) {
    return x.negative();
}
constexpr bool isSubnormal(Extended x) {
    return x.biasedExponent() == 0 && x.significand() != 0;
}
constexpr Extended absolute(Extended x) {
    return signBit(x) ? -x : x;
}

#else

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384,
              "long double is not the x87 extended format: build with TRELVINO_SOFT_EXTENDED=ON");

using Extended = long double;

// The constant nearest to pi: significand C90FDAA22168C235 * 2^-62.
inline constexpr Extended pi = 0xC.90FDAA22168C235p-2L;

inline bool isNan(Extended x) {
    return __builtin_isnan(x);
}
inline bool isInf(Extended x) {
    return __builtin_isinf(x);
}
inline bool isFinite(Extended x) {
    return __builtin_isfinite(x);
}
inline bool signBit(Extended x) {
    return __builtin_signbit(x);
}
inline bool isSubnormal(Extended x) {
    return x != 0 && __builtin_fabsl(x) < __LDBL_MIN__;
}
inline Extended absolute(Extended x) {
    return __builtin_fabsl(x);
}

#endif

// A value from its x87 encoding (sign and exponent field, significand).
Extended fromX87(std::uint16_t signAndExponent, std::uint64_t significand);

// Rounded to nearest even: to single and double precision, without errors
// (an overflow gives an infinity).
float roundToSingle(Extended x);
double roundToDouble(Extended x);

// The tangent, correctly rounded where it is computed in software; a NaN for
// a NaN or an infinity.
Extended tangent(Extended x);

// The first `count` significant decimal digits of a finite value > 0,
// correctly rounded (exact ties to even), and the exponent e with
// value ~ 0.d1 d2 ... x 10^e.
std::string significantDigits(Extended magnitude, int count, int& exponent);

// Reads a number the way strtod reads one in the "C" locale (leading blanks,
// decimal or 0x hexadecimal digits, INF and NAN), correctly rounded to
// nearest even; *end points behind what was read (the text itself when
// nothing was).
Extended readCNumber(const char* text, const char** end);

// The value in hexadecimal as printf's "%La" writes an x87 value: one hex
// digit for the top four significand bits ("0xc.8p+0" for 12.5).
std::string hexText(Extended x);

} // namespace trelvino::numbers
