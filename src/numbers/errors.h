// The program's error kinds and their messages (German, or the user's language), and the text rule
// of the error box. Every error that ends a handler is one of these.
#pragma once

#include <stdexcept>
#include <string>

#include "numbers/translation.h"

namespace trelvino::numbers {

// Base of every error the program reports in its error box.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A text that is not a number text.
class ConversionError : public Error {
public:
    explicit ConversionError(const std::string& text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class InvalidOperation : public Error {
public:
    InvalidOperation() : Error(text::translate("Zahlen", "Ungültige Gleitkommaoperation")) {}
};

class DivisionByZero : public Error {
public:
    DivisionByZero() : Error(text::translate("Zahlen", "Gleitkommadivision durch Null")) {}
};

class Overflow : public Error {
public:
    Overflow() : Error(text::translate("Zahlen", "Gleitkommaüberlauf")) {}
};

// The message of an error that is none of these.
inline std::string unknownErrorMessage() {
    return text::translate("Fehler", "Unbekannter Fehler");
}

// The text the error box shows for a message: a full stop is appended when
// the message is not empty and its last character sorts after the full stop.
std::string boxText(const std::string& message);

} // namespace trelvino::numbers
