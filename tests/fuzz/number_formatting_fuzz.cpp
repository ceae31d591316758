// Fuzz target: any extended value, its 10 bytes taken from the input as the
// x87 bit pattern (little-endian significand, then sign and exponent), so
// that infinities, NaNs, denormals and the encodings the x87 never produces
// (pseudo-denormals, unnormals, pseudo-infinities, pseudo-NaNs) all occur.
// Every pattern and the general form: no crash, never a negative zero, the
// invalid encodings written as NAN, and a finite value's text reads back to
// a value that is written the same and lies within the text's rounding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "numbers/errors.h"
#include "numbers/number_text.h"

namespace trelvino::fuzz {
namespace {

using numbers::Extended;
using numbers::Pattern;

constexpr std::size_t valueBytes = 10;
constexpr std::uint64_t integerBitMask = std::uint64_t{1} << 63;
constexpr unsigned exponentMask = 0x7FFF;

enum class Encoding { Finite, Infinity, NaN, Invalid };

struct Bits {
    std::uint64_t significand = 0;
    unsigned exponent = 0;
    bool negative = false;
};

Bits bitsOf(const std::uint8_t* bytes) {
    Bits bits;
    std::memcpy(&bits.significand, bytes, 8);
    const unsigned top = bytes[8] | (unsigned{bytes[9]} << 8);
    bits.exponent = top & exponentMask;
    bits.negative = (top & 0x8000) != 0;
    return bits;
}

Extended valueOf(const Bits& bits) {
    const unsigned top = bits.exponent | (bits.negative ? 0x8000u : 0u);
    return numbers::fromX87(static_cast<std::uint16_t>(top), bits.significand);
}

// The smallest normal value, 2^-16382.
const Extended smallestNormal = numbers::fromX87(1, integerBitMask);

// What the x87 makes of the encoding: an exponent of all ones without the
// integer bit, and any other non-zero exponent without it (an unnormal), is
// an invalid operand that every arithmetic step turns into a NaN.
Encoding encodingOf(const Bits& bits) {
    const bool integerBit = (bits.significand & integerBitMask) != 0;
    if (bits.exponent == exponentMask) {
        if (!integerBit) {
            return Encoding::Invalid;
        }
        return bits.significand == integerBitMask ? Encoding::Infinity : Encoding::NaN;
    }
    if (bits.exponent != 0 && !integerBit) {
        return Encoding::Invalid;
    }
    return Encoding::Finite;
}

struct Form {
    const char* name;
    bool general;
    Pattern pattern;
    int places; // decimal places of a pattern
};

constexpr Form forms[] = {
    {"0.#", false, Pattern::OneOptional, 1},
    {"0.##", false, Pattern::TwoOptional, 2},
    {"0.00", false, Pattern::TwoFixed, 2},
    {"general", true, Pattern::OneOptional, 0},
};

std::string write(const Form& form, Extended value, char separator) {
    return form.general ? numbers::formatGeneral(value, separator)
                        : numbers::formatPattern(value, form.pattern, separator);
}

// "-" followed by nothing but zeros, separators and an exponent: a negative zero.
bool isNegativeZero(const std::string& text) {
    return text.starts_with('-') && text != "-INF" &&
           text.find_first_of("123456789", 1) == std::string::npos;
}

// How far a text written in the form may lie from the value it stands for.
Extended allowedError(const Form& form, Extended value, const std::string& text) {
    const Extended slack = 1e-16L; // the 18-digit expansion's own rounding, and more
    const Extended magnitude = numbers::absolute(value);
    if (form.general || text.find('E') != std::string::npos) {
        return magnitude * (Extended(5e-15L) + slack); // half a unit in the 15th digit
    }
    return Extended(0.5L * std::pow(10.0L, -form.places)) + magnitude * slack;
}

// The input's bytes, for the account of a failure.
std::string bytesText(const std::uint8_t* bytes) {
    std::string text = "bytes:";
    for (std::size_t i = 0; i < valueBytes; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", bytes[i]);
        text += hex;
    }
    return text;
}

template <typename Context>
void checkForm(const Form& form, Extended value, Encoding encoding, char separator,
               const Context& context) {
    const std::string text = write(form, value, separator);
    const auto seen = [&] { return context() + "\nform " + form.name + ": " + escaped(text); };
    require(!isNegativeZero(text), "no negative zero is written", seen);
    switch (encoding) {
    case Encoding::Invalid:
    case Encoding::NaN:
        require(text == "NAN", "a NaN or an invalid encoding is written NAN", seen);
        return;
    case Encoding::Infinity:
        require(text == (value < 0 ? "-INF" : "INF"), "an infinity is written INF or -INF", seen);
        return;
    case Encoding::Finite:
        break;
    }
    Extended again = 0;
    try {
        again = numbers::readNumber(text, separator);
    } catch (const numbers::ConversionError&) {
        require(false, "the text reads back", seen);
    }
    const std::string rewritten = write(form, again, separator);
    if (numbers::isSubnormal(again)) {
        // The general form of a value at the foot of the normal range, cut
        // to 15 digits, can lie below it; a denormal is written as zero.
        require(rewritten == "0", "a denormal is written as zero",
                [&] { return seen() + "\nrewritten: " + rewritten; });
        return;
    }
    require(rewritten == text, "the text read back is written the same",
            [&] { return seen() + "\nrewritten: " + rewritten; });
    if (numbers::absolute(value) >= smallestNormal) {
        require(numbers::absolute(again - value) <= allowedError(form, value, text),
                "the text lies within its rounding of the value", seen);
    }
}

} // namespace
} // namespace trelvino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trelvino::fuzz;
    std::uint8_t bytes[valueBytes] = {};
    std::memcpy(bytes, data, size < valueBytes ? size : valueBytes);
    const Bits bits = bitsOf(bytes);
    const Extended value = valueOf(bits);
    const Encoding encoding = encodingOf(bits);

    const auto context = [&bytes] { return bytesText(bytes); };
    for (const char separator : {',', '.'}) {
        for (const Form& form : forms) {
            checkForm(form, value, encoding, separator, context);
        }
    }
    // A pseudo-denormal (exponent 0 with the integer bit) is the normal
    // number with exponent 1 and the same significand, and is written so.
    if (bits.exponent == 0 && (bits.significand & integerBitMask) != 0) {
        Bits normal = bits;
        normal.exponent = 1;
        for (const Form& form : forms) {
            const std::string text = write(form, value, ',');
            const std::string normalText = write(form, valueOf(normal), ',');
            require(text == normalText,
                    "a pseudo-denormal is written as the normal number it equals", [&] {
                        return context() + "\nform " + form.name + ": " + text +
                               "\nnormal: " + normalText;
                    });
        }
    }
    return 0;
}
