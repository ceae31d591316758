// The texts of the layers without Qt in the user's language: placeholders
// filled so that a translation may reorder them, German without a lookup,
// and the error messages taking the installed lookup's words.
#include <string>

#include <gtest/gtest.h>

#include "case_name.h"
#include "numbers/errors.h"
#include "numbers/translation.h"

namespace trelvino::text {
namespace {

// Three values for every pattern: %1, %2 and %3.
struct SubstituteCase {
    const char* name;
    const char* pattern;
    std::string filled;
};

class Substitution : public ::testing::TestWithParam<SubstituteCase> {};

TEST_P(Substitution, FillsEachPlaceholderOnce) {
    EXPECT_EQ(substitute(GetParam().pattern, {"/a b", "%2", "7"}), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Substitution,
    ::testing::Values(SubstituteCase{"value in a sentence", "nach %1 kann nicht geschrieben werden",
                                     "nach /a b kann nicht geschrieben werden"},
                      SubstituteCase{"translation reorders", "Job %3 on %1", "Job 7 on /a b"},
                      SubstituteCase{"value holding a placeholder stays", "%2 and %3", "%2 and 7"},
                      SubstituteCase{"percent sign of a unit stays", "%3 %", "7 %"},
                      SubstituteCase{"placeholder without a value stays", "%3 %4", "7 %4"},
                      SubstituteCase{"percent at the end stays", "100%", "100%"},
                      SubstituteCase{"%0 is no placeholder", "%0%3", "%07"},
                      SubstituteCase{"one value used twice", "%3/%3", "7/7"},
                      SubstituteCase{"UTF-8 around the value", "Der Drucker „%3“",
                                     "Der Drucker „7“"}),
    trelvino::test::CaseName());

// A lookup as the program installs one: here a small table of its own.
std::string english(const char* context, const char* source) {
    const std::string key = std::string(context) + "|" + source;
    if (key == "Zahlen|Gleitkommaüberlauf")
        return "Floating point overflow";
    if (key == "Zahlen|'%1' ist kein gültiger Gleitkommawert")
        return "'%1' is not a valid floating point value";
    return source;
}

class Lookup : public ::testing::Test {
protected:
    void TearDown() override { setTranslator(nullptr); }
};

TEST_F(Lookup, WithoutOneEveryTextStaysGerman) {
    EXPECT_EQ(translate("Zahlen", "Gleitkommaüberlauf"), "Gleitkommaüberlauf");
    EXPECT_STREQ(numbers::Overflow().what(), "Gleitkommaüberlauf");
}

TEST_F(Lookup, TheErrorsTakeTheInstalledWordsAndGermanComesBack) {
    setTranslator(&english);
    EXPECT_STREQ(numbers::Overflow().what(), "Floating point overflow");
    EXPECT_EQ(numbers::boxText(numbers::ConversionError("1x%2").what()),
              "'1x%2' is not a valid floating point value.");
    // A text the lookup does not know stays German.
    EXPECT_STREQ(numbers::DivisionByZero().what(), "Gleitkommadivision durch Null");
    setTranslator(nullptr);
    EXPECT_STREQ(numbers::ConversionError("a").what(), "'a' ist kein gültiger Gleitkommawert");
}

} // namespace
} // namespace trelvino::text
