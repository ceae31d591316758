// Fuzz target: any bytes as a number text, with the decimal comma and the
// full stop. Reading never fails other than by ConversionError naming the
// whole text; a value read and written in the general form reads back to a
// value that is written the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "numbers/errors.h"
#include "numbers/number_text.h"

namespace trelvino::fuzz {
namespace {

void checkWithSeparator(std::string_view text, char separator) {
    numbers::Extended value = 0;
    try {
        value = numbers::readNumber(text, separator);
    } catch (const numbers::ConversionError& error) {
        require(error.text() == text, "a conversion error names the whole text",
                [&] { return "text: " + escaped(text) + "\nnamed: " + escaped(error.text()); });
        return;
    }
    const auto context = [&] {
        return std::string("separator '") + separator + "', text: " + escaped(text);
    };
    require(numbers::isFinite(value), "a text reads as a finite value", context);

    const std::string written = numbers::formatGeneral(value, separator);
    numbers::Extended again = 0;
    try {
        again = numbers::readNumber(written, separator);
    } catch (const numbers::ConversionError&) {
        require(false, "the general form reads back",
                [&] { return context() + "\nwritten: " + written; });
    }
    const std::string rewritten = numbers::formatGeneral(again, separator);
    if (numbers::isSubnormal(again)) {
        // The text of a value at the foot of the normal range, cut to 15
        // digits, can lie below it; a denormal is written as zero.
        require(rewritten == "0", "a denormal is written as zero",
                [&] { return context() + "\nwritten: " + written + "\nrewritten: " + rewritten; });
        return;
    }
    require(rewritten == written, "the general form read back is written the same",
            [&] { return context() + "\nwritten: " + written + "\nrewritten: " + rewritten; });
}

} // namespace
} // namespace trelvino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    trelvino::fuzz::checkWithSeparator(text, ',');
    trelvino::fuzz::checkWithSeparator(text, '.');
    return 0;
}
