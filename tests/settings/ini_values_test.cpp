// Flags, whole numbers, numbers, fuel words and texts: what is written, and
// what a value found in the file reads as.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"
#include "document_bytes.h"
#include "settings/ini_values.h"

namespace trelvino::settings {
namespace {

// A document holding the value as key k of section A, or no such key.
IniDocument documentWith(const std::optional<std::string>& line) {
    // An empty string and an absent value differ here: "" writes the line "k=", a key that is
    // present with an empty value, while noKey leaves just the heading. The text goes in raw, so
    // blanks and quotes reach the parser as a file would hold them.
    return IniDocument::parse(line ? "[A]\nk=" + *line + "\n" : "[A]\n");
}

// The readers may treat this differently from "": readFuel gives Methanol for a missing key but
// Benzin for an empty one.
const std::optional<std::string> noKey;

// An expected nullopt means the text is refused as a whole; no leading part of it is used, so
// "12abc" does not give 12.
struct WholeNumberCase {
    const char* text;
    std::optional<int> expected;
};

TEST(ParseWholeNumber, Table) {
    // The limits are those of a 32-bit int, and hexadecimal text must fit as a positive number:
    // 0x80000000 is 2147483648 and is refused, not wrapped to a negative value. The smallest int
    // is written as -2147483647 - 1 because the literal 2147483648 does not fit an int. A minus is
    // taken before decimal digits but not together with 0x.
    const WholeNumberCase cases[] = {
        {"12", 12},
        {"-3", -3},
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"0x1F", 31},
        {"0X1f", 31},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"0x80000000", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"", std::nullopt},
        {" 12", std::nullopt},
        {"1 2", std::nullopt},
        {"+5", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"0x", std::nullopt},
        {"0xG", std::nullopt},
        {"-0x1F", std::nullopt},
        {"0x-1", std::nullopt},
    };
    // The quotes in the message make an empty text or a blank at either end visible when a row
    // fails.
    for (const auto& c : cases) {
        EXPECT_EQ(parseWholeNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

struct IntegerCase {
    const char* name;
    std::optional<std::string> line;
    // No row stores 7 itself, so a result of 7 can come only from the default.
    int expected; // the default is 7
};

TEST(ReadInteger, Table) {
    // Blanks around the value and one pair of quotes are gone before the number is read, but
    // blanks inside the quotes belong to the value. So "12" in quotes gives 12, while " 12" in
    // quotes gives the default, just as parseWholeNumber refuses that text.
    const IntegerCase cases[] = {
        {"decimal", "12", 12},
        {"negative", "-3", -3},
        {"hexadecimal", "0x1F", 31},
        {"blanks around", " \t12 ", 12},
        {"in quotes", "\"12\"", 12},
        {"letters", "abc", 7},
        {"digits then letters", "12abc", 7},
        {"empty", "", 7},
        {"blanks only", "   ", 7},
        {"blank inside quotes", "\" 12\"", 7},
        {"missing key", noKey, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readInteger(documentWith(c.line), "A", "k", 7), c.expected) << c.name;
    }
}

struct FlagCase {
    const char* name;
    std::optional<std::string> line;
    bool fallback;
    bool expected;
};

TEST(ReadFlag, Table) {
    // Where the stored number must decide, the fallback is the opposite of the expected result, so
    // a reader that just returned the fallback would fail. Words are not flags: "true" with
    // fallback false stays false.
    const FlagCase cases[] = {
        {"1", "1", false, true},
        {"0", "0", true, false},
        {"any other number", "2", false, true},
        {"negative number", "-1", false, true},
        {"hexadecimal zero", "0x0", true, false},
        {"word keeps default on", "yes", true, true},
        {"word keeps default off", "true", false, false},
        {"empty keeps default", "", true, true},
        {"missing keeps default", noKey, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readFlag(documentWith(c.line), "A", "k", c.fallback), c.expected) << c.name;
    }
}

struct NumberCase {
    const char* name;
    std::optional<std::string> line;
    char separator;
    // Compared for exact equality, which works because the expected values, such as 12.5 and
    // -0.25, are exact in binary.
    numbers::Extended expected; // the default is 50
};

TEST(ReadNumber, Table) {
    // A single comma or point is the decimal sign whatever separator is passed, so "1.000" under a
    // comma is 1 and not 1000. Text with both signs gives the default, as does a number too large
    // to hold, which must not come back as infinity.
    const NumberCase cases[] = {
        {"comma", "12,5", ',', 12.5L},
        {"point", "12.5", '.', 12.5L},
        {"whole number under either separator", "6000", '.', 6000.0L},
        {"point under comma", "12.5", ',', 12.5L},
        {"comma under point", "6,5", '.', 6.5L},
        {"a full stop is never a group separator", "1.000", ',', 1.0L},
        {"comma under a separator of its own", "72,5", '#', 72.5L},
        {"both separators", "1.000,5", ',', 50.0L},
        {"neither separator", "72;5", ',', 50.0L},
        {"negative", "-0,25", ',', -0.25L},
        {"exponent", "1,5E3", ',', 1500.0L},
        {"letters", "abc", ',', 50.0L},
        {"empty", "", ',', 50.0L},
        {"beyond the extended range", "1E9999", ',', 50.0L},
        {"missing", noKey, ',', 50.0L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readNumber(documentWith(c.line), "A", "k", 50.0L, c.separator), c.expected)
            << c.name;
    }
}

struct WordCase {
    const char* name;
    std::optional<std::string> line;
    engine::Fuel fuel;
};

TEST(ReadFuel, Table) {
    // The word must match in case as well. Any other text that is present, even an empty one,
    // gives Benzin; only a missing key gives Methanol.
    const WordCase cases[] = {
        {"Methanol", "Methanol", engine::Fuel::Methanol},
        {"Benzin", "Benzin", engine::Fuel::Benzin},
        {"other case", "methanol", engine::Fuel::Benzin},
        {"other word", "Diesel", engine::Fuel::Benzin},
        {"empty", "", engine::Fuel::Benzin},
        {"in blanks", "  Methanol ", engine::Fuel::Methanol},
        {"missing", noKey, engine::Fuel::Methanol},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readFuel(documentWith(c.line), "A", "k"), c.fuel) << c.name;
    }
}

// An empty text is a stored value, so the default must not replace it.
TEST(ReadText, MissingGivesTheDefaultAndEmptyGivesEmpty) {
    EXPECT_EQ(readText(documentWith(noKey), "A", "k", "Zusatz"), "Zusatz");
    EXPECT_EQ(readText(documentWith(""), "A", "k", "Zusatz"), "");
}

// The limit counts characters, not bytes. The umlaut takes two bytes in UTF-8, so 2100 of them are
// 4200 bytes and 2 * 2047 = 4094 remain; a cut at 2047 bytes would split one in half.
TEST(ReadText, KeepsAtMost2047Characters) {
    std::string umlauts;
    for (int i = 0; i < 2100; ++i) {
        umlauts += "\xC3\xA4";
    }
    const struct {
        const char* name;
        std::string stored;
        std::string expected;
    } cases[] = {
        {"2047 letters kept", std::string(2047, 'x'), std::string(2047, 'x')},
        {"2048 letters cut", std::string(2048, 'x'), std::string(2047, 'x')},
        {"umlauts cut at a character", umlauts, umlauts.substr(0, 2 * 2047)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readText(documentWith(c.stored), "A", "k", ""), c.expected) << c.name;
    }
}

struct WriteCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*write)(IniDocument&);
    std::string line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WriteCase.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class WrittenValue : public ::testing::TestWithParam<WriteCase> {};

// Starts from an empty document and compares all its bytes, so the added heading, the CRLF line
// ends and the absence of further lines are checked along with the value.
TEST_P(WrittenValue, HasItsText) {
    IniDocument document;
    GetParam().write(document);
    EXPECT_EQ(test::bytesOf(document), "[A]\r\nk=" + GetParam().line + "\r\n");
}

// As a double, 0.1 + 0.2 is 0.30000000000000004; at 15 significant digits it becomes 0,3.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WrittenValue,
    ::testing::Values(
        WriteCase{"flag on", [](IniDocument& d) { writeFlag(d, "A", "k", true); }, "1"},
        WriteCase{"flag off", [](IniDocument& d) { writeFlag(d, "A", "k", false); }, "0"},
        WriteCase{"negative whole number", [](IniDocument& d) { writeInteger(d, "A", "k", -1); },
                  "-1"},
        WriteCase{"whole number", [](IniDocument& d) { writeInteger(d, "A", "k", 1234); }, "1234"},
        WriteCase{"number with comma", [](IniDocument& d) { writeNumber(d, "A", "k", 12.5, ','); },
                  "12,5"},
        WriteCase{"number with point", [](IniDocument& d) { writeNumber(d, "A", "k", 6.5, '.'); },
                  "6.5"},
        WriteCase{"zero", [](IniDocument& d) { writeNumber(d, "A", "k", 0.0, ','); }, "0"},
        WriteCase{"double rounded to 15 digits",
                  [](IniDocument& d) { writeNumber(d, "A", "k", 0.1 + 0.2, ','); }, "0,3"},
        WriteCase{"Methanol",
                  [](IniDocument& d) { writeFuel(d, "A", "k", engine::Fuel::Methanol); },
                  "Methanol"},
        WriteCase{"Benzin", [](IniDocument& d) { writeFuel(d, "A", "k", engine::Fuel::Benzin); },
                  "Benzin"},
        WriteCase{"text", [](IniDocument& d) { writeText(d, "A", "k", "Rizinus\xC3\xB6l"); },
                  "Rizinus\xC3\xB6l"}),
    trelvino::test::CaseName());

} // namespace
} // namespace trelvino::settings
