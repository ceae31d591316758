// The error of the printing facility, shown in the program's error box.
#pragma once

#include <string>

#include "numbers/errors.h"

namespace trelvino::print {

class PrinterError : public numbers::Error {
public:
    explicit PrinterError(const std::string& message) : Error(message) {}
};

inline constexpr const char* noDefaultPrinterMessage = "Zur Zeit ist kein Standard-Drucker gewählt";

} // namespace trelvino::print
