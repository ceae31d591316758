// Writing numbers: the three patterns, the general form, the rounding on the
// 18-digit expansion, and values without digits.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "localized_text.h"
#include "numbers/checked.h"
#include "numbers/number_text.h"

namespace trelvino::numbers {
namespace {

using trelvino::test::localized;

// An extended value from its x87 encoding: sign and exponent field, and the
// 64-bit significand with its explicit integer bit.
Extended x87(std::uint16_t signAndExponent, std::uint64_t significand) {
    // The bits are given directly so that the tables can hold encodings no arithmetic produces.
    // For example, 0x3FFF with significand 0x4000000000000000 has a normal exponent but a clear
    // integer bit, and is expected to be written as NAN.
    return fromX87(signAndExponent, significand);
}

const Extended largest = x87(0x7FFE, 0xFFFFFFFFFFFFFFFF);
const Extended infinity = std::numeric_limits<double>::infinity();
const Extended notANumber = std::numeric_limits<double>::quiet_NaN();

// One value with its expected text under each pattern, written with a decimal comma that the test
// adapts to the separator in use.
struct PatternCase {
    const char* name;
    Extended value;
    const char* oneOptional; // "0.#"
    const char* twoOptional; // "0.##"
    const char* twoFixed;    // "0.00"
};

const PatternCase patternCases[] = {
    {"zero", 0.0L, "0", "0", "0,00"},
    {"whole number", 12.0L, "12", "12", "12,00"},
    {"2.25 rounds half away from zero", 2.25L, "2,3", "2,25", "2,25"},
    {"2.5", 2.5L, "2,5", "2,5", "2,50"},
    {"2.04 drops its zero places", 2.04L, "2", "2,04", "2,04"},
    {"0.125", 0.125L, "0,1", "0,13", "0,13"},
    {"0.95 carries into the integer", 0.95L, "1", "0,95", "0,95"},
    {"-0.04 rounds to an unsigned zero", -0.04L, "0", "-0,04", "-0,04"},
    {"-2.25", -2.25L, "-2,3", "-2,25", "-2,25"},
    {"123.456", 123.456L, "123,5", "123,46", "123,46"},
    {"10^18 is written in the general form", 1e18L, "1E18", "1E18", "1E18"},
    {"0.05 carries past the first place", 0.05L, "0,1", "0,05", "0,05"},
    {"-0.004 is zero in every pattern", -0.004L, "0", "0", "0,00"},
    {"minus zero", -0.0L, "0", "0", "0,00"},
    {"9.96 carries through the integer", 9.96L, "10", "9,96", "9,96"},
    {"99.999 becomes a new decade", 99.999L, "100", "100", "100,00"},
    {"tiny positive", 1e-30L, "0", "0", "0,00"},
    {"tiny negative", -1e-30L, "0", "0", "0,00"},
    {"denormal", 0x1p-16400L, "0", "0", "0,00"},
    {"18 integer digits keep no places", 999999999999999999.375L, "999999999999999999",
     "999999999999999999", "999999999999999999,00"},
    {"18-digit expansion rounds up to 10^18", 999999999999999999.5L, "1E18", "1E18", "1E18"},
    {"text 2,675 read in extended", 2.675L, "2,7", "2,68", "2,68"},
    {"single nearest 2.675", 2.675f, "2,7", "2,67", "2,67"},
    {"huge", -1.5e300L, "-1,5E300", "-1,5E300", "-1,5E300"},
    {"infinity", infinity, "INF", "INF", "INF"},
    {"minus infinity", -infinity, "-INF", "-INF", "-INF"},
    {"not a number", notANumber, "NAN", "NAN", "NAN"},
    {"unnormal, an invalid operand", x87(0x3FFF, 0x4000000000000000), "NAN", "NAN", "NAN"},
};

class PatternFormatting : public ::testing::TestWithParam<char> {};

TEST_P(PatternFormatting, WritesEachPattern) {
    const char separator = GetParam();
    for (const PatternCase& row : patternCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(formatPattern(row.value, Pattern::OneOptional, separator),
                  localized(row.oneOptional, separator));
        EXPECT_EQ(formatPattern(row.value, Pattern::TwoOptional, separator),
                  localized(row.twoOptional, separator));
        EXPECT_EQ(formatPattern(row.value, Pattern::TwoFixed, separator),
                  localized(row.twoFixed, separator));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, PatternFormatting, ::testing::Values(',', '.'));

// One value and its text in the general form, again with a decimal comma.
struct GeneralCase {
    const char* name;
    Extended value;
    const char* text;
};

// Values are rounded to 15 significant digits first, and the choice between fixed and scientific
// form uses the rounded result. Fixed form runs from 0.0001 up to below 10^15, so
// 0.00009999999999999999 rounds up into it as 0,0001, and 10^15 - 0.1 rounds up out of it as 1E15.
// A denormal is written as plain 0, although the smallest normal value 2^-16382 keeps its digits.
const GeneralCase generalCases[] = {
    {"whole number", 50.0L, "50"},
    {"fraction", 6.5L, "6,5"},
    {"negative", -6.5L, "-6,5"},
    {"zero", 0.0L, "0"},
    {"minus zero", -0.0L, "0"},
    {"one third: fifteen threes", 1.0L / 3.0L, "0,333333333333333"},
    {"two thirds: fourteen sixes and a seven", 2.0L / 3.0L, "0,666666666666667"},
    {"smallest fixed decade", 0.0001L, "0,0001"},
    {"below it, scientific", 0.00001L, "1E-5"},
    {"rounding up into the fixed range", 0.00009999999999999999L, "0,0001"},
    {"small with digits", 0.001234L, "0,001234"},
    {"15-digit whole number", 123456789012345.0L, "123456789012345"},
    {"10^14", 1e14L, "100000000000000"},
    {"10^15 - 0.1 rounds up to 10^15", 1e15L - 0.1L, "1E15"},
    {"10^15", 1e15L, "1E15"},
    {"1.5 x 10^20", 1.5e20L, "1,5E20"},
    {"negative small scientific", -1.5e-7L, "-1,5E-7"},
    {"single nearest 84.7 shows its 15 digits", 84.7f, "84,6999969482422"},
    {"single nearest 3.3", 3.3f, "3,29999995231628"},
    {"smallest normal extended", 0x1p-16382L, "3,36210314311209E-4932"},
    {"largest extended", largest, "1,18973149535723E4932"},
    {"denormal", 0x1p-16400L, "0"},
    {"infinity", infinity, "INF"},
    {"not a number", notANumber, "NAN"},
    {"pseudo-denormal is the normal number it stands for", x87(0x8000, 0x8000000000000005),
     "-3,36210314311209E-4932"},
    {"unnormal, an invalid operand", x87(0x3FFF, 0x4000000000000000), "NAN"},
    {"pseudo-infinity, an invalid operand", x87(0x7FFF, 0), "NAN"},
};

class GeneralForm : public ::testing::TestWithParam<char> {};

TEST_P(GeneralForm, WritesAtMostFifteenDigits) {
    const char separator = GetParam();
    for (const GeneralCase& row : generalCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(formatGeneral(row.value, separator), localized(row.text, separator));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, GeneralForm, ::testing::Values(',', '.'));

TEST(NumberWritingRounding, TextReadInExtendedAndStoredInSingleRoundDifferently) {
    const Extended extended = readNumber("2,675", ',');
    // In extended precision 2.675 expands to 2.67500000000000000 and its half rounds up. The
    // nearest single is about 2.67499995, which falls below the half, so narrowing a value before
    // formatting can change the text.
    EXPECT_EQ(formatPattern(extended, Pattern::TwoOptional, ','), "2,68");
    EXPECT_EQ(formatPattern(toSingle(extended), Pattern::TwoOptional, ','), "2,67");
}

TEST(NumberWritingRounding, SeparatorIsAParameter) {
    EXPECT_EQ(formatPattern(2.25L, Pattern::OneOptional, '#'), "2#3");
    EXPECT_EQ(formatGeneral(1.5e20L, '#'), "1#5E20");
}

// Property: no negative number that rounds to zero is written with a sign.
TEST(NumberWritingProperties, NoMinusZero) {
    // The fixed seed repeats the same sequence of random numbers on every run, so a failure can be
    // reproduced.
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> below(-0.05, 0.0);
    for (int i = 0; i < 2000; ++i) {
        // The factor keeps values away from the tie at -0.05, which would round away from zero to
        // -0,1. The furthest value becomes -0.04995 and still rounds to 0; divided by ten below,
        // it is -0.004995, which is also under half of the second place.
        const Extended v = below(random) * 0.999L;
        ASSERT_EQ(formatPattern(v, Pattern::OneOptional, ','), "0") << static_cast<double>(v);
        ASSERT_EQ(formatPattern(v / 10, Pattern::TwoFixed, ','), "0,00") << static_cast<double>(v);
    }
}

// Property: the general form read back and written again is the same text,
// and "0.00" read back lies within half a cent of the value.
TEST(NumberWritingProperties, WrittenTextsReadBack) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> decade(-30, 30);
    for (int i = 0; i < 2000; ++i) {
        // With decades from -30 to 30, both the fixed and the scientific form are exercised, for
        // either sign.
        const Extended v = mantissa(random) * std::pow(10.0L, decade(random));
        const std::string general = formatGeneral(v, ',');
        // The texts are compared, not the values: fifteen digits cannot hold a 64-bit significand,
        // so the number read back may differ slightly from v, yet it must be written the same way
        // again.
        ASSERT_EQ(formatGeneral(readNumber(general, ','), ','), general);
        // From 10^18 on the pattern gives way to the general form, whose 15 digits can be off by
        // far more than half a cent. The limit keeps the comparison to values that really are
        // written with two places.
        if (absolute(v) < 1e12) {
            const Extended cents = readNumber(formatPattern(v, Pattern::TwoFixed, ','), ',');
            ASSERT_LE(absolute(cents - v), 0.005 + 1e-12) << general;
        }
    }
}

} // namespace
} // namespace trelvino::numbers
