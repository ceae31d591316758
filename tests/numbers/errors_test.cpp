// The error messages and the error box's full-stop rule.
#include <string>

#include <gtest/gtest.h>

#include "numbers/errors.h"

namespace trelvino::numbers {
namespace {

// Checks that boxText ends a message with a full stop only when its last character sorts above the
// full stop, code 0x2E. A table of messages runs through the rule from both sides, including the
// empty message, which has no last character to compare. The texts of the exception types then go
// through the same function, which fixes the wording a user sees.
struct BoxCase {
    const char* name;
    std::string message;
    std::string shown;
};

// The non-ASCII row ends in a byte of 0x80 or more when the text is UTF-8; it has to count as
// above the full stop even where plain char is signed and such a byte is negative.
const BoxCase boxCases[] = {
    {"empty message stays empty", "", ""},
    {"letter gets a full stop", "abc", "abc."},
    {"full stop is not doubled", "abc.", "abc."},
    {"comma sorts before the full stop", "abc,", "abc,"},
    {"hyphen sorts before the full stop", "abc-", "abc-"},
    {"blank sorts before the full stop", "abc ", "abc "},
    {"slash sorts after the full stop", "abc/", "abc/."},
    {"digit sorts after the full stop", "Fehler 7", "Fehler 7."},
    {"non-ASCII last character", "Größe ü", "Größe ü."},
    {"apostrophe sorts before the full stop", "'x'", "'x'"},
};

TEST(ErrorBox, AppendsAFullStopAfterCharactersAboveIt) {
    for (const BoxCase& row : boxCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(boxText(row.message), row.shown);
    }
}

TEST(ErrorBox, ShowsEachErrorKindToTheCharacter) {
    EXPECT_EQ(boxText(ConversionError("").what()), "'' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(boxText(ConversionError("1.000").what()),
              "'1.000' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(boxText(InvalidOperation().what()), "Ungültige Gleitkommaoperation.");
    EXPECT_EQ(boxText(DivisionByZero().what()), "Gleitkommadivision durch Null.");
    EXPECT_EQ(boxText(Overflow().what()), "Gleitkommaüberlauf.");
}

} // namespace
} // namespace trelvino::numbers
