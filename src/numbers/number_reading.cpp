// Reading a field's text as a number: the grammar is checked here, the
// conversion (correctly rounded) to the extended type's reading of a plain
// "DIGITSeSCALE" text.
#include <charconv>

#include "numbers/errors.h"
#include "numbers/number_text.h"

namespace trelvino::numbers {
namespace {

// The exponent's digits are taken until its value reaches this; a digit
// left over then makes the text invalid.
constexpr int exponentStop = 500;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

Extended readNumber(std::string_view text, char separator) {
    const auto invalid = [&text] { return ConversionError(std::string(text)); };
    std::size_t i = 0;
    const auto at = [&text](std::size_t pos) { return pos < text.size() ? text[pos] : '\0'; };
    const auto atEnd = [&] { return i >= text.size(); };

    while (!atEnd() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (!atEnd() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    std::string digits; // the integer and fraction digits as one integer
    bool sawMantissa = false;
    while (!atEnd() && isDigit(text[i])) {
        digits += text[i++];
        sawMantissa = true;
    }
    long long fractionDigits = 0;
    if (!atEnd() && text[i] == separator) {
        ++i;
        sawMantissa = true;
        while (!atEnd() && isDigit(text[i])) {
            digits += text[i++];
            ++fractionDigits;
        }
    }
    if (!sawMantissa)
        throw invalid();

    int exponent = 0;
    if (at(i) == 'e' || at(i) == 'E') {
        ++i;
        bool exponentNegative = false;
        if (at(i) == '+' || at(i) == '-') {
            exponentNegative = at(i) == '-';
            ++i;
        }
        while (exponent < exponentStop && isDigit(at(i))) {
            exponent = exponent * 10 + (at(i) - '0');
            ++i;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    while (!atEnd() && text[i] == ' ')
        ++i;
    if (!atEnd())
        throw invalid();

    // Canonical form "[-]DIGITSeSCALE", the value the text writes.
    std::string canonical = negative ? "-" : "";
    canonical += digits.empty() ? std::string("0") : digits;
    canonical += 'e';
    char scale[24];
    const long long scaleValue = static_cast<long long>(exponent) - fractionDigits;
    canonical.append(scale, std::to_chars(scale, scale + sizeof scale, scaleValue).ptr);

    const Extended value = readCNumber(canonical.c_str(), nullptr);
    if (isInf(value))
        throw invalid(); // beyond the extended range; an underflow is no error
    return value;
}

} // namespace trelvino::numbers
