// Messages of the error kinds and the error box's full-stop rule.
#include "numbers/errors.h"

namespace trelvino::numbers {

ConversionError::ConversionError(const std::string& text)
    : Error(text::substitute(text::translate("Zahlen", "'%1' ist kein gültiger Gleitkommawert"),
                             {text})),
      text_(text) {}

std::string boxText(const std::string& message) {
    // Compared as bytes: a message ending in a UTF-8 character ends in a
    // byte above 0x7F and so gets its full stop too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

} // namespace trelvino::numbers
