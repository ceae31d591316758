// Checked floating-point steps: single-precision stores and extended
// arithmetic that raise the program's errors instead of producing
// infinities or NaNs. Each call is one rounding.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Trelvino needs the x87 80-bit extended format for long double");

namespace trelvino::numbers {

using Extended = long double;

// Rounds to single precision (to nearest, ties to even); Overflow when the
// rounded value is beyond the single range.
float toSingle(Extended v);

Extended add(Extended a, Extended b);
Extended sub(Extended a, Extended b);
Extended mul(Extended a, Extended b);
// DivisionByZero for x/0, InvalidOperation for 0/0.
Extended div(Extended a, Extended b);
// InvalidOperation for |x| >= 2^63, where the tangent is not defined.
Extended tan(Extended x);

// The extended constant nearest to pi: significand C90FDAA22168C235 * 2^-62.
inline constexpr Extended pi = 0xC.90FDAA22168C235p-2L;

} // namespace trelvino::numbers
