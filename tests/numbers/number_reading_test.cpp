// Reading number texts: the grammar, the exponent limits and the range.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "localized_text.h"
#include "numbers/errors.h"
#include "numbers/number_text.h"

namespace trelvino::numbers {
namespace {

using trelvino::test::localized;

// Feeds readNumber a table of texts, each with either the value it must give or no value when the
// text must be refused with a ConversionError. The rows are written with a decimal comma and run
// once per separator, after localized has adapted them. Separate tests cover what the table cannot
// express: the sign of zero, the exact error text, very long digit strings and an unusual
// separator.
struct ReadingCase {
    const char* name;
    std::string text;                 // with the decimal comma
    std::optional<long double> value; // none: the text is not a number text
};

// The exponent rows follow from a rule on its digits: reading goes on while the exponent so far is
// below 500. In "1e4932" the first three digits give 493, so the 2 is still taken; in "1e5000"
// they give 500, so the last 0 is left over and the text is refused. "1e4933" is read whole but
// exceeds the range, whereas "1e-4999" underflows to zero and is accepted.
const ReadingCase readingCases[] = {
    {"decimal comma", "12,5", 12.5L},
    {"one blank before and after", " 7 ", 7.0L},
    {"several blanks around", "   7   ", 7.0L},
    {"separator first", ",5", 0.5L},
    {"separator last", "5,", 5.0L},
    {"separator alone", ",", 0.0L},
    {"minus sign", "-3", -3.0L},
    {"plus sign", "+3", 3.0L},
    {"exponent", "1e3", 1000.0L},
    {"exponent with sign", "2,5E-3", 0.0025L},
    {"exponent without digits", "1E", 1.0L},
    {"exponent sign without digits", "1e-", 1.0L},
    {"separator and exponent only", ",e", 0.0L},
    {"everything at once", "  -1,5e+1  ", -15.0L},
    {"leading zeros of the exponent never reach the stop", "1e0000000003", 1000.0L},
    {"exponent 499", "1e499", 1e499L},
    {"exponent 500 is taken whole", "1e500", 1e500L},
    {"largest decade of the range", "1e4932", 1e4932L},
    {"underflow to zero is no error", "1e-4999", 0.0L},
    {"underflow to a denormal", "1e-4940", 1e-4940L},
    {"fraction digits scale the integer", "0,000125", 0.000125L},
    {"text that rounds: 2,675", "2,675", 2.675L},
    {"empty text", "", std::nullopt},
    {"only blanks", "   ", std::nullopt},
    {"sign alone", "-", std::nullopt},
    {"exponent alone", "E5", std::nullopt},
    {"full stop is not the separator", "1.000", std::nullopt},
    {"two separators", "1,2,3", std::nullopt},
    {"tab is not a blank", "\t7", std::nullopt},
    {"trailing tab", "7\t", std::nullopt},
    {"blank inside", "1 000", std::nullopt},
    {"blank before the exponent", "1 e3", std::nullopt},
    {"two signs", "+-1", std::nullopt},
    {"separator in the exponent", "1e3,5", std::nullopt},
    {"digit left over after the exponent reached 500", "1e5000", std::nullopt},
    {"negative exponent with a digit left over", "1e-5000", std::nullopt},
    {"beyond the extended range", "1e4933", std::nullopt},
    {"just beyond the largest extended value", "1,19e4932", std::nullopt},
    {"hexadecimal", "0x10", std::nullopt},
    {"infinity word", "inf", std::nullopt},
    {"letters after the number", "12a", std::nullopt},
};

class NumberReading : public ::testing::TestWithParam<char> {};

TEST_P(NumberReading, ReadsNumberTextsAndRejectsTheRest) {
    const char separator = GetParam();
    for (const ReadingCase& row : readingCases) {
        SCOPED_TRACE(row.name);
        // The row "1.000" must be refused with the full stop as separator too, so merely replacing
        // commas would not do: the text would then read as 1.
        const std::string text = localized(row.text, separator);
        if (row.value) {
            // Exact equality is intended: a value rounded to double on the way would fail rows
            // such as 2,675.
            EXPECT_EQ(readNumber(text, separator), *row.value) << "text: " << text;
        } else {
            try {
                readNumber(text, separator);
                // This records the failure without leaving the test, so the remaining rows still
                // run. An exception that is not a ConversionError passes the handler below and
                // fails the test as a whole.
                ADD_FAILURE() << "read without error: " << text;
            } catch (const ConversionError& error) {
                EXPECT_EQ(std::string(error.what()),
                          "'" + text + "' ist kein gültiger Gleitkommawert");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, NumberReading, ::testing::Values(',', '.'));

TEST(NumberReadingDetails, MinusZeroKeepsItsSign) {
    // Minus zero compares equal to zero, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(signBit(readNumber("-0", ',')));
    EXPECT_TRUE(signBit(readNumber("-,", ',')));
}

TEST(NumberReadingDetails, ErrorNamesTheWholeTextWithItsBlanks) {
    try {
        readNumber(" 1.000 ", ',');
        FAIL();
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.text(), " 1.000 ");
        EXPECT_STREQ(error.what(), "' 1.000 ' ist kein gültiger Gleitkommawert");
    }
}

TEST(NumberReadingDetails, LongDigitStringsAreScaledExactly) {
    // 600 fraction digits push the scale far past the exponent limit.
    const std::string tenth = "0," + std::string(599, '0') + "1e599"; // 10^-600 x 10^599
    EXPECT_EQ(readNumber(tenth, ','), 0.1L);
    // The exponent -700 is still read whole, since 70 is below 500 when its last digit arrives.
    // The digits form 10^700, and scaling by 10^-700 must give exactly 1.
    const std::string one = "1" + std::string(700, '0') + "e-700";
    EXPECT_EQ(readNumber(one, ','), 1.0L);
}

TEST(NumberReadingDetails, SeparatorIsAParameter) {
    EXPECT_EQ(readNumber("12#5", '#'), 12.5L);
    EXPECT_THROW(readNumber("12,5", '#'), ConversionError);
}

} // namespace
} // namespace trelvino::numbers
