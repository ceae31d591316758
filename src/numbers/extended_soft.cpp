// The extended type in software, on GNU MPFR: each operation is computed at
// 64 bits in the x87 exponent range, then rounded once more to the
// denormal's precision where the result is that small (MPFR's subnormal
// emulation, which keeps the rounding single). The values themselves stay
// in the x87 encoding; MPFR sees them through views that borrow their
// significand, so no operation allocates.
#include <cstring>
#include <optional>

#include <mpfr.h>

#include "numbers/c_locale.h"
#include "numbers/extended.h"

static_assert(GMP_NUMB_BITS == 64, "the views hold a 64-bit significand in one limb");

namespace trelvino::numbers {
namespace {

constexpr mpfr_prec_t precision = 64;
constexpr int bias = 16383;
// MPFR writes x = 0.1b...b x 2^e. The largest x87 value is just below
// 2^16384; the smallest normal is 2^-16382 = 0.1 x 2^-16381, the smallest
// denormal 2^-16445 = 0.1 x 2^-16444.
constexpr mpfr_exp_t largestExponent = 16384;
constexpr mpfr_exp_t smallestNormalExponent = -16381;
constexpr mpfr_exp_t smallestExponent = -16444;

// MPFR's exponent range is the thread's; every operation runs in the x87
// range and leaves the caller's as it was.
class X87Range {
public:
    X87Range() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(smallestExponent);
        mpfr_set_emax(largestExponent);
    }
    ~X87Range() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    X87Range(const X87Range&) = delete;
    X87Range& operator=(const X87Range&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

// An MPFR number over a 64-bit significand of its own.
class Mpfr {
public:
    Mpfr() {
        mpfr_custom_init(&limb_, precision);
        mpfr_custom_init_set(x_, MPFR_ZERO_KIND, 0, precision, &limb_);
    }
    explicit Mpfr(Extended v) {
        mpfr_custom_init(&limb_, precision);
        const int sign = signBit(v) ? -1 : 1;
        if (isNan(v)) {
            mpfr_custom_init_set(x_, MPFR_NAN_KIND, 0, precision, &limb_);
        } else if (isInf(v)) {
            mpfr_custom_init_set(x_, sign * MPFR_INF_KIND, 0, precision, &limb_);
        } else if (v.isZero()) {
            mpfr_custom_init_set(x_, sign * MPFR_ZERO_KIND, 0, precision, &limb_);
        } else {
            // A normal number's exponent field e gives 2^(e - bias); a
            // denormal's significand is shifted up to its leading one.
            const int field = v.biasedExponent() == 0 ? 1 : v.biasedExponent();
            const int shift = std::countl_zero(v.significand());
            limb_ = v.significand() << shift;
            mpfr_custom_init_set(x_, sign * MPFR_REGULAR_KIND, field - bias + 1 - shift, precision,
                                 &limb_);
        }
    }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;

    mpfr_ptr get() { return x_; }

    // The value in the x87 encoding; a denormal result must already have
    // been rounded to its precision (mpfr_subnormalize).
    Extended value() const {
        const std::uint16_t sign = mpfr_signbit(x_) ? 0x8000 : 0;
        if (mpfr_nan_p(x_))
            return Extended::fromX87(sign | 0x7FFF, std::uint64_t{3} << 62);
        if (mpfr_inf_p(x_))
            return Extended::fromX87(sign | 0x7FFF, std::uint64_t{1} << 63);
        if (mpfr_zero_p(x_))
            return Extended::fromX87(sign, 0);
        const mpfr_exp_t e = mpfr_get_exp(x_);
        if (e >= smallestNormalExponent)
            return Extended::fromX87(static_cast<std::uint16_t>(sign | (e - 1 + bias)), limb_);
        return Extended::fromX87(sign, limb_ >> (smallestNormalExponent - e));
    }

private:
    mp_limb_t limb_ = 0;
    mpfr_t x_;
};

// Runs one MPFR operation into a fresh number, rounds a denormal result to
// its precision, and gives the x87 value.
template <typename Operation> Extended rounded(Operation operation) {
    const X87Range range;
    Mpfr result;
    const int ternary = operation(result.get());
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    return result.value();
}

template <typename Function> Extended binary(Function function, Extended a, Extended b) {
    Mpfr x(a);
    Mpfr y(b);
    return rounded([&](mpfr_ptr r) { return function(r, x.get(), y.get(), MPFR_RNDN); });
}

} // namespace

Extended::Extended(long double value) {
    *this = rounded([value](mpfr_ptr r) { return mpfr_set_ld(r, value, MPFR_RNDN); });
}

Extended::operator double() const {
    return roundToDouble(*this);
}

Extended::operator int() const {
    const X87Range range;
    Mpfr x(*this);
    return static_cast<int>(mpfr_get_si(x.get(), MPFR_RNDZ));
}

Extended operator+(Extended a, Extended b) {
    return binary(mpfr_add, a, b);
}

Extended operator-(Extended a, Extended b) {
    return binary(mpfr_sub, a, b);
}

Extended operator*(Extended a, Extended b) {
    return binary(mpfr_mul, a, b);
}

Extended operator/(Extended a, Extended b) {
    return binary(mpfr_div, a, b);
}

Extended fromX87(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended::fromX87(signAndExponent, significand);
}

float roundToSingle(Extended x) {
    const X87Range range;
    Mpfr v(x);
    return mpfr_get_flt(v.get(), MPFR_RNDN);
}

double roundToDouble(Extended x) {
    const X87Range range;
    Mpfr v(x);
    return mpfr_get_d(v.get(), MPFR_RNDN);
}

Extended tangent(Extended x) {
    // The tangent costs some twenty products; a tool recomputes with the
    // same angle on every keystroke in its other fields.
    struct Last {
        std::uint64_t significand = 0;
        std::uint16_t signAndExponent = 0; // the tangent of +0 is +0
        Extended tangent;
    };
    thread_local Last last;
    if (x.significand() == last.significand && x.signAndExponent() == last.signAndExponent)
        return last.tangent;
    Mpfr v(x);
    const Extended result = rounded([&](mpfr_ptr r) { return mpfr_tan(r, v.get(), MPFR_RNDN); });
    last = {x.significand(), x.signAndExponent(), result};
    return result;
}

std::string significantDigits(Extended magnitude, int count, int& exponent) {
    const X87Range range;
    Mpfr v(magnitude);
    char buffer[64];
    mpfr_exp_t e = 0;
    mpfr_get_str(buffer, &e, 10, static_cast<std::size_t>(count), v.get(), MPFR_RNDN);
    exponent = static_cast<int>(e);
    return buffer;
}

namespace {

// 10^k up to 10^19 is an unsigned 64-bit integer, exact in the significand.
constexpr int largestExactPower = 19;

// The text "[-]DIGITSe[-]SCALE" with at most 19 digits and a small scale
// (what a typed number becomes) is one correctly rounded product or
// quotient of two exact values; nothing for any other text.
std::optional<Extended> readShortDecimal(const char* text, const char** end) {
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::uint64_t digits = 0;
    int count = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++count) {
        if (count == 19)
            return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (count == 0 || *p != 'e')
        return std::nullopt;
    ++p;
    const bool scaleNegative = *p == '-';
    if (scaleNegative)
        ++p;
    int scale = 0;
    int scaleDigits = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++scaleDigits) {
        scale = scale * 10 + (*p - '0');
        if (scale > largestExactPower)
            return std::nullopt;
    }
    if (scaleDigits == 0 || *p != '\0')
        return std::nullopt;
    std::uint64_t power = 1;
    for (int i = 0; i < scale; ++i)
        power *= 10;
    // Both exact: the integers fit the 64-bit significand.
    Extended value = Extended::fromUnsigned(digits);
    if (negative)
        value = -value;
    if (end != nullptr)
        *end = p;
    if (scale == 0)
        return value;
    const Extended factor = Extended::fromUnsigned(power);
    return scaleNegative ? value / factor : value * factor;
}

} // namespace

Extended readCNumber(const char* text, const char** end) {
    if (const auto value = readShortDecimal(text, end))
        return *value;
    char* stop = nullptr;
    Extended value;
    {
        // MPFR takes the radix character from the locale.
        const ScopedCLocale cLocale;
        value = rounded([&](mpfr_ptr r) { return mpfr_strtofr(r, text, &stop, 0, MPFR_RNDN); });
    }
    if (end != nullptr)
        *end = stop;
    return value;
}

std::string hexText(Extended x) {
    std::string text = signBit(x) ? "-" : "";
    if (isNan(x))
        return text + "nan";
    if (isInf(x))
        return text + "inf";
    constexpr char hexDigits[] = "0123456789abcdef";
    const std::uint64_t significand = x.significand();
    text += "0x";
    text += hexDigits[significand >> 60];
    std::uint64_t rest = significand << 4;
    if (rest != 0) {
        text += '.';
        for (; rest != 0; rest <<= 4)
            text += hexDigits[rest >> 60];
    }
    // The first digit holds four bits: the exponent is that of its lowest.
    int exponent = 0;
    if (significand != 0)
        exponent = (x.biasedExponent() == 0 ? 1 : x.biasedExponent()) - bias - 3;
    text += 'p';
    text += exponent < 0 ? '-' : '+';
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}

} // namespace trelvino::numbers
