// The error of the printing facility, shown in the program's error box.
#pragma once

#include <exception>
#include <string>

#include "numbers/errors.h"
#include "numbers/translation.h"

namespace trelvino::print {

class PrinterError : public numbers::Error {
public:
    explicit PrinterError(const std::string& message) : Error(message) {}
};

// The printout was cancelled by the user: nothing to report.
class PrintCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Der Ausdruck wurde abgebrochen"; }
};

// The printout was cancelled, but the job the server had already created
// could not be removed: it may still be printed, which the user must learn.
class CancelFailed : public PrinterError {
public:
    explicit CancelFailed(const std::string& message) : PrinterError(message) {}
};

inline std::string noDefaultPrinterMessage() {
    return text::translate("Drucken", "Zur Zeit ist kein Standard-Drucker gewählt");
}

} // namespace trelvino::print
