// Reading a tool's input fields: the empty-field test and reading a field as
// an extended or a single-precision number.
#pragma once

#include <initializer_list>

#include "calc/texts.h"
#include "numbers/checked.h"
#include "numbers/number_text.h"

namespace trelvino::calc {

// True when one of the fields, tested in the order given, holds no
// characters at all (blanks count as text).
template <typename Id> bool anyEmpty(const Texts<Id>& texts, std::initializer_list<Id> fields) {
    for (Id id : fields)
        if (texts.get(id).empty())
            return true;
    return false;
}

template <typename Id> numbers::Extended readField(const Texts<Id>& texts, Id id, char separator) {
    return numbers::readNumber(texts.get(id), separator);
}

// Reads a field and stores it in single precision.
template <typename Id> float readSingle(const Texts<Id>& texts, Id id, char separator) {
    return numbers::toSingle(readField(texts, id, separator));
}

} // namespace trelvino::calc
