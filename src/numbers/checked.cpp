// Checked single-precision stores and extended arithmetic.
#include "numbers/checked.h"

#include "numbers/errors.h"

namespace trelvino::numbers {
namespace {

// An infinite or undefined result of finite operands is the program's error;
// finite results pass unchanged (underflow and inexactness are no errors).
Extended checkedResult(Extended result, Extended a, Extended b) {
    if (isNan(result))
        throw InvalidOperation();
    if (isInf(result) && isFinite(a) && isFinite(b))
        throw Overflow();
    return result;
}

} // namespace

float toSingle(Extended v) {
    // Half a unit above the largest single, (2 - 2^-24) x 2^127, is the tie
    // between it and 2^128, and ties go to the even 2^128: from there on the
    // rounding is infinite. Testing first also keeps the conversion defined.
    constexpr Extended firstInfinite = 0x1.ffffffp127;
    if (isNan(v))
        throw InvalidOperation();
    if (absolute(v) >= firstInfinite)
        throw Overflow();
    return roundToSingle(v);
}

Extended add(Extended a, Extended b) {
    const Extended sum = a + b;
    return checkedResult(sum, a, b);
}

Extended sub(Extended a, Extended b) {
    const Extended difference = a - b;
    return checkedResult(difference, a, b);
}

Extended mul(Extended a, Extended b) {
    const Extended product = a * b;
    return checkedResult(product, a, b);
}

Extended div(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0 || isNan(a))
            throw InvalidOperation();
        throw DivisionByZero();
    }
    const Extended quotient = a / b;
    return checkedResult(quotient, a, b);
}

Extended tan(Extended x) {
    // The tangent is defined for arguments below 2^63 in magnitude only.
    constexpr Extended limit = 0x1p63;
    if (isNan(x) || absolute(x) >= limit)
        throw InvalidOperation();
    return tangent(x);
}

} // namespace trelvino::numbers
