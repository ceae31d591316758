// The checked steps: which results are errors and which pass silently.
#include <cfloat>
#include <limits>

#include <gtest/gtest.h>

#include "numbers/checked.h"
#include "numbers/errors.h"

namespace trelvino::numbers {
namespace {

// Pins down, operation by operation, when the checked steps throw and when they simply return a
// value. Operands at the edge of a range are defined once at the top and shared by the tests, with
// fromX87 building those that have to be set bit by bit. Overflow, division by zero and invalid
// operands must each surface as their own exception type, while underflow has to come back as an
// ordinary zero or denormal result.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// (2 - 2^-24) x 2^127: the first value that rounds to infinity in single,
// and the extended value just below it.
constexpr double singleOverflowTie = 0x1.ffffffp127;
// Exponent field 0x407E is 16383 + 127; the tie itself has the significand 0xFFFFFF8000000000, so
// this value is one last-place unit lower and must still round down to FLT_MAX.
const Extended belowSingleOverflowTie = fromX87(0x407E, 0xFFFFFF7FFFFFFFFF);

const Extended largest = fromX87(0x7FFE, 0xFFFFFFFFFFFFFFFF);
// Exponent field 0x403D is 16383 + 62, which makes the value 2^63 - 0.5.
const Extended belowTwoToThe63 = fromX87(0x403D, 0xFFFFFFFFFFFFFFFF);

TEST(ToSingle, RoundsToNearestEven) {
    EXPECT_EQ(toSingle(2.675L), 2.675f);
    EXPECT_EQ(toSingle(1.0L + 0x1p-24L), 1.0f);              // tie goes to even
    // 1.5 x 2^-23 lies halfway between one and two steps of a single above 1; two steps is the
    // even choice.
    EXPECT_EQ(toSingle(1.0L + 0x1.8p-23L), 1.0f + 0x1p-22f); // tie goes to even
    EXPECT_EQ(toSingle(FLT_MAX), FLT_MAX);
    EXPECT_EQ(toSingle(belowSingleOverflowTie), FLT_MAX);
}

TEST(ToSingle, UnderflowIsNoError) {
    EXPECT_EQ(toSingle(1e-50L), 0.0f);
    EXPECT_EQ(toSingle(0x1p-140L), 0x1p-140f); // a single denormal
}

TEST(ToSingle, OverflowAndInvalidValues) {
    EXPECT_THROW(toSingle(singleOverflowTie), Overflow);
    EXPECT_THROW(toSingle(1e39L), Overflow);
    EXPECT_THROW(toSingle(-1e39L), Overflow);
    // An infinite operand counts as Overflow here, not as InvalidOperation; only the NaN gives the
    // latter.
    EXPECT_THROW(toSingle(inf), Overflow);
    EXPECT_THROW(toSingle(nan), InvalidOperation);
}

TEST(ExtendedArithmetic, OverflowIsAnError) {
    EXPECT_THROW(add(largest, largest), Overflow);
    EXPECT_THROW(sub(-largest, largest), Overflow);
    EXPECT_THROW(mul(1e4000L, 1e4000L), Overflow);
    EXPECT_THROW(div(1e4000L, 1e-4000L), Overflow);
}

TEST(ExtendedArithmetic, DivisionByZeroAndInvalidOperations) {
    EXPECT_THROW(div(1.0L, 0.0L), DivisionByZero);
    EXPECT_THROW(div(-5.0L, -0.0L), DivisionByZero);
    EXPECT_THROW(div(0.0L, 0.0L), InvalidOperation);
    EXPECT_THROW(sub(inf, inf), InvalidOperation);
    EXPECT_THROW(mul(nan, 1.0L), InvalidOperation);
}

TEST(ExtendedArithmetic, ExactStepsAndSilentUnderflow) {
    EXPECT_EQ(div(1e-4000L, 1e4000L), 0.0L);
    EXPECT_EQ(mul(0x1p-16000L, 0x1p-400L), 0x1p-16400L); // denormal result
    // 2^-63 is the last place of a 64-bit significand at 1.0, so a sum computed in double would
    // lose it.
    EXPECT_EQ(add(1.0L, 0x1p-63L), 1.0L + 0x1p-63L);     // the full 64-bit significand
    EXPECT_EQ(div(1.0L, 3.0L), 1.0L / 3.0L);
}

TEST(Tangent, DefinedBelowTwoToThe63) {
    EXPECT_THROW(tan(0x1p63L), InvalidOperation);
    EXPECT_THROW(tan(-0x1p63L), InvalidOperation);
    EXPECT_THROW(tan(inf), InvalidOperation);
    EXPECT_THROW(tan(nan), InvalidOperation);
    EXPECT_NO_THROW(tan(belowTwoToThe63));
    // The tolerance is narrower than the gap between neighbouring doubles at 1, so the converted
    // tangent must be exactly 1.0.
    EXPECT_NEAR(static_cast<double>(tan(pi / 4)), 1.0, 1e-18);
}

TEST(Tangent, PiIsTheNearestExtendedValue) {
    EXPECT_EQ(pi, 3.14159265358979323846264338327950288L);
}

} // namespace
} // namespace trelvino::numbers
