// The software extended type against the x87 itself: built only where the
// software type is chosen on a machine whose long double is the x87 format,
// so that every operation can be compared bit for bit with the hardware's
// (and with the C library's conversions) on the same operands.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "numbers/c_locale.h"
#include "numbers/checked.h"
#include "numbers/extended.h"
#include "numbers/number_text.h"

namespace trelvino::numbers {
namespace {

Extended toSoft(long double value) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &value, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return fromX87(signAndExponent, significand);
}

long double toHardware(Extended value) {
    long double result = 0;
    const std::uint64_t significand = value.significand();
    const std::uint16_t signAndExponent = value.signAndExponent();
    std::memcpy(&result, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&result) + 8, &signAndExponent, 2);
    return result;
}

// Operands that reach every corner: any exponent, denormals, zeros of both
// signs, infinities, NaNs, the largest value, and pairs close enough to
// cancel or to round at a tie.
class Operands {
public:
    explicit Operands(unsigned seed) : random_(seed) {}

    long double any() {
        switch (random_() % 16) {
        case 0:
            return special();
        case 1:
            return withExponent(0); // denormal
        case 2:
            return withExponent(static_cast<int>(random_() % 130)); // near the denormals
        default:
            return withExponent(static_cast<int>(random_() % 0x7FFF));
        }
    }

    // Values whose rounding to single and double reaches their denormals,
    // their largest values and beyond.
    long double nearSingle() {
        return withExponent(16383 - 160 + static_cast<int>(random_() % 300));
    }
    long double nearDouble() {
        return withExponent(16383 - 1100 + static_cast<int>(random_() % 2160));
    }

    std::pair<long double, long double> pair() {
        const long double a = any();
        switch (random_() % 4) {
        case 0: { // a near neighbour: cancellation, ties
            Extended b = toSoft(a);
            b = fromX87(b.signAndExponent() ^ (random_() % 2 ? 0x8000 : 0),
                        b.significand() ^ (random_() & 0xFFFF));
            return {a, toHardware(b)};
        }
        case 1: { // an exponent close by
            const int exponent =
                (toSoft(a).biasedExponent() + static_cast<int>(random_() % 140) - 70);
            return {a, withExponent(exponent < 1 || exponent > 0x7FFE ? 1 : exponent)};
        }
        default:
            return {a, any()};
        }
    }

private:
    long double withExponent(int biased) {
        std::uint64_t significand = random_();
        if (biased == 0)
            significand &= ~(std::uint64_t{1} << 63);
        else
            significand |= std::uint64_t{1} << 63;
        if (random_() % 4 == 0) // short significands make exact results and ties
            significand &= ~((std::uint64_t{1} << (random_() % 64)) - 1) | (std::uint64_t{1} << 63);
        const auto sign = static_cast<std::uint16_t>(random_() % 2 ? 0x8000 : 0);
        return toHardware(fromX87(static_cast<std::uint16_t>(sign | biased), significand));
    }

    long double special() {
        const long double values[] = {0.0L, -0.0L,       HUGE_VALL,    -HUGE_VALL,
                                      NAN,  0x1p-16445L, -0x1p-16382L, 0xf.fffffffffffffffp+16380L};
        return values[random_() % std::size(values)];
    }

    std::mt19937_64 random_;
};

// Equal encodings, or both NaNs (the x87's NaN has a payload of its own).
::testing::AssertionResult sameValue(Extended soft, long double hardware) {
    const Extended expected = toSoft(hardware);
    if (isNan(soft) && isNan(expected))
        return ::testing::AssertionSuccess();
    if (soft.signAndExponent() == expected.signAndExponent() &&
        soft.significand() == expected.significand())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "software " << hexText(soft) << ", x87 " << hexText(expected);
}

constexpr int rounds = 20000;

TEST(ExtendedPaths, ArithmeticIsBitForBitTheX87s) {
    Operands operands(1);
    for (int i = 0; i < rounds; ++i) {
        const auto [a, b] = operands.pair();
        const Extended x = toSoft(a);
        const Extended y = toSoft(b);
        SCOPED_TRACE(hexText(x) + " and " + hexText(y));
        ASSERT_TRUE(sameValue(x + y, a + b));
        ASSERT_TRUE(sameValue(x - y, a - b));
        ASSERT_TRUE(sameValue(x * y, a * b));
        ASSERT_TRUE(sameValue(x / y, a / b));
        ASSERT_EQ(x < y, a < b);
        ASSERT_EQ(x == y, a == b);
        ASSERT_EQ(x <= y, a <= b);
    }
}

TEST(ExtendedPaths, ConversionsAreTheX87s) {
    Operands operands(2);
    std::mt19937_64 random(2);
    for (int i = 0; i < rounds; ++i) {
        const long double a = operands.nearSingle();
        SCOPED_TRACE(hexText(toSoft(a)));
        const float single = roundToSingle(toSoft(a));
        const float hardwareSingle = static_cast<float>(a);
        ASSERT_EQ(std::memcmp(&single, &hardwareSingle, sizeof single), 0);
        const long double b = operands.nearDouble();
        const double wide = roundToDouble(toSoft(b));
        const double hardwareWide = static_cast<double>(b);
        ASSERT_EQ(std::memcmp(&wide, &hardwareWide, sizeof wide), 0);
        ASSERT_EQ(static_cast<int>(toSoft(a * 0x1p-115L)), static_cast<int>(a * 0x1p-115L));

        // From double and integers exactly.
        double d;
        const std::uint64_t bits = random();
        std::memcpy(&d, &bits, sizeof d);
        ASSERT_TRUE(sameValue(Extended(d), static_cast<long double>(d)));
        const auto n = static_cast<long long>(random());
        ASSERT_TRUE(sameValue(Extended(n), static_cast<long double>(n)));
    }
    // Also at compile time, for the tables of defaults.
    constexpr Extended smallestDouble = 0x1p-1074;
    EXPECT_TRUE(sameValue(smallestDouble, 0x1p-1074L));
    constexpr Extended six = 6;
    EXPECT_TRUE(sameValue(six, 6.0L));
}

// The 18 significant digits every text is built on, and the hexadecimal form.
TEST(ExtendedPaths, DigitsAreThoseOfTheCLibrary) {
    Operands operands(3);
    const ScopedCLocale inC;
    const auto check = [](long double a) {
        const Extended x = toSoft(std::fabs(a));
        if (!isFinite(x) || x == 0)
            return;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.17Le", std::fabs(a));
        int exponent = 0;
        const std::string digits = significantDigits(x, 18, exponent);
        char actual[64];
        std::snprintf(actual, sizeof actual, "%c.%se%+03d", digits[0], digits.c_str() + 1,
                      exponent - 1);
        ASSERT_STREQ(actual, expected);
        char hex[64];
        std::snprintf(hex, sizeof hex, "%La", a);
        ASSERT_EQ(hexText(toSoft(a)), hex);
    };
    for (int i = 0; i < rounds; ++i)
        check(operands.any());
    // Exact ties in the 19th digit go to even.
    for (long double tie : {1000000000000000005.0L, 1000000000000000015.0L, 2.5L, 0.5L})
        check(tie);
}

TEST(ExtendedPaths, ReadingIsTheCLibrarys) {
    Operands operands(4);
    std::mt19937_64 random(4);
    const ScopedCLocale inC;
    for (int i = 0; i < rounds; ++i) {
        // A value written with 17 to 24 digits: near every x87 value, and
        // for the longer ones near the halfway points between two.
        char text[80];
        const int digits = 17 + static_cast<int>(random() % 8);
        std::snprintf(text, sizeof text, "%.*Le", digits - 1, operands.any());
        SCOPED_TRACE(text);
        const char* end = nullptr;
        const Extended soft = readCNumber(text, &end);
        ASSERT_EQ(end, text + std::strlen(text));
        ASSERT_TRUE(sameValue(soft, strtold_l(text, nullptr, cLocale())));
    }
    // The plain "DIGITSeSCALE" a typed number becomes, short and long.
    for (int i = 0; i < rounds; ++i) {
        char text[80];
        const int scale = static_cast<int>(random() % 80) - 40;
        const unsigned long long digits = random() >> (random() % 64);
        std::snprintf(text, sizeof text, "%s%llue%d", random() % 2 ? "-" : "", digits, scale);
        SCOPED_TRACE(text);
        ASSERT_TRUE(sameValue(readCNumber(text, nullptr), strtold_l(text, nullptr, cLocale())));
    }
    for (const char* text : {"0x1.8p-16445", "1e-4951", "1.8e-4951", "1.2e4932", "inf", "-nan"})
        EXPECT_TRUE(sameValue(readCNumber(text, nullptr), strtold_l(text, nullptr, cLocale())))
            << text;
}

// The C library's tangent is not correctly rounded: the software's differs
// from it in the last place for about one argument in seven. No caption of
// the thrust-line tool differs for these angles and widths.
TEST(ExtendedPaths, TangentWithinOneUnitAndTheSameCaptions) {
    int differing = 0;
    int angles = 0;
    for (int tenths = -900; tenths <= 900; ++tenths) {
        const float degrees = static_cast<float>(tenths) / 10.0f;
        const Extended radians = div(mul(pi, degrees), 180);
        const long double hardwareRadians = (0xC.90FDAA22168C235p-2L * degrees) / 180.0L;
        ASSERT_TRUE(sameValue(radians, hardwareRadians)) << degrees;
        const Extended soft = tangent(radians);
        const Extended hardware = toSoft(std::tan(hardwareRadians));
        ++angles;
        if (soft == hardware)
            continue;
        ++differing;
        SCOPED_TRACE(degrees);
        ASSERT_EQ(soft.signAndExponent(), hardware.signAndExponent());
        const std::uint64_t apart = soft.significand() > hardware.significand()
                                        ? soft.significand() - hardware.significand()
                                        : hardware.significand() - soft.significand();
        ASSERT_EQ(apart, 1u);
        for (int millimetres = 1; millimetres <= 500; ++millimetres)
            ASSERT_EQ(formatPattern(mul(soft, millimetres), Pattern::OneOptional, ','),
                      formatPattern(mul(hardware, millimetres), Pattern::OneOptional, ','))
                << millimetres;
    }
    RecordProperty("angles", angles);
    RecordProperty("differing", differing);
    EXPECT_LT(differing, angles / 4);
}

} // namespace
} // namespace trelvino::numbers
