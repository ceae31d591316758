// Checked floating-point steps: single-precision stores and extended
// arithmetic that raise the program's errors instead of producing
// infinities or NaNs. Each call is one rounding.
#pragma once

#include "numbers/extended.h"

namespace trelvino::numbers {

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

} // namespace trelvino::numbers
