// Number texts: reading a field's text as a number, and writing numbers with
// the patterns "0.#", "0.##", "0.00" and in the general form. The decimal
// separator is always passed in.
#pragma once

#include <string>
#include <string_view>

#include "numbers/checked.h"

namespace trelvino::numbers {

// Reads a number text; ConversionError (naming the whole text) otherwise.
Extended readNumber(std::string_view text, char separator);

enum class Pattern { OneOptional, TwoOptional, TwoFixed }; // "0.#", "0.##", "0.00"

std::string formatPattern(Extended value, Pattern pattern, char separator);

// At most 15 significant digits, the shortest text that shows them.
std::string formatGeneral(Extended value, char separator);

} // namespace trelvino::numbers
