// Setting keys: the one line that changes or is added, everything else
// kept; and every value reading back unchanged, here and in a reader that
// follows the Windows profile rules.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "case_name.h"
#include "document_bytes.h"
#include "settings/ini_document.h"

namespace trelvino::settings {
namespace {

// before and after are the bytes of the whole file, so a change to any other line fails the case
// too.
struct SetCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    // A std::string rather than a C string, because one case holds a NUL in the middle.
    std::string value;
    std::string after;
};

void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name;
}

class IniSet : public ::testing::TestWithParam<SetCase> {};

// Goes through parse, set and the output bytes, so a line that parsing alone would alter also
// shows up here.
TEST_P(IniSet, ChangesOnlyItsLine) {
    const SetCase& c = GetParam();
    IniDocument document = IniDocument::parse(c.before);
    document.set(c.section, c.key, c.value);
    EXPECT_EQ(test::bytesOf(document), c.after);
}

// Names match without regard to case, and the first match wins: k is added to the first [A] even
// if a later [a] already has one. A new key goes right after the section's last key, or after the
// heading if there is none, so comments above the next heading stay with it. An added line takes
// the line end of the file's first line, CRLF in an empty file. In the value, CR LF together
// becomes one blank, as does a lone CR, LF or NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, IniSet,
    ::testing::Values(
        SetCase{"new file", "", "A", "k", "v", "[A]\r\nk=v\r\n"},
        SetCase{"value replaced in place", "; mine\r\n[A]\r\nx=1\r\nk=old\r\n[Z]\r\nu=9\r\n", "A",
                "k", "new", "; mine\r\n[A]\r\nx=1\r\nk=new\r\n[Z]\r\nu=9\r\n"},
        SetCase{"key keeps its spelling and spacing", "[a]\nKEY = old\n", "A", "key", "v",
                "[a]\nKEY = v\n"},
        SetCase{"new key after the section's last key", "[A]\nx=1\n\n; about B\n[B]\ny=2\n", "A",
                "k", "v", "[A]\nx=1\nk=v\n\n; about B\n[B]\ny=2\n"},
        SetCase{"new key right after a heading without keys", "[A]\n; note\n[B]\n", "A", "k", "v",
                "[A]\nk=v\n; note\n[B]\n"},
        SetCase{"new section at the end", "[A]\nx=1\n", "B", "k", "v", "[A]\nx=1\n[B]\nk=v\n"},
        SetCase{"line end added to a last line without one", "[A]\r\nx=1", "A", "k", "v",
                "[A]\r\nx=1\r\nk=v\r\n"},
        SetCase{"line end of the file's first line", "[A]\r\nx=1\ny=2\r\n", "A", "k", "v",
                "[A]\r\nx=1\ny=2\r\nk=v\r\n"},
        SetCase{"first of two equal sections", "[A]\nx=1\n[a]\nk=2\n", "A", "k", "3",
                "[A]\nx=1\nk=3\n[a]\nk=2\n"},
        SetCase{"first of two equal keys", "[A]\nk=1\nk=2\n", "A", "k", "3", "[A]\nk=3\nk=2\n"},
        SetCase{"key before any section kept", "k=0\n[A]\n", "A", "k", "1", "k=0\n[A]\nk=1\n"},
        SetCase{"commented key kept", "[A]\n;k=0\n", "A", "k", "1", "[A]\nk=1\n;k=0\n"},
        SetCase{"Windows-1252 lines kept byte for byte", "[A]\nz=\xE4\nk=1\n", "A", "k", "2",
                "[A]\nz=\xE4\nk=2\n"},
        SetCase{"replaced Windows-1252 line written in Windows-1252", "[A]\nk=\xE4\n", "A", "k",
                "\xC3\xB6", "[A]\nk=\xF6\n"},
        SetCase{"byte-order mark kept", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "2",
                "\xEF\xBB\xBF[A]\nk=2\n"},
        SetCase{"value needing quotes", "", "A", "k", " v", "[A]\r\nk=\" v\"\r\n"},
        SetCase{"line breaks in the value become blanks", "", "A", "k",
                std::string("a\r\nb\nc\rd\0e", 10), "[A]\r\nk=a b c d e\r\n"},
        SetCase{"value that is not UTF-8 taken as Windows-1252", "", "A", "k", "\xE4",
                "[A]\r\nk=\xC3\xA4\r\n"}),
    trelvino::test::CaseName());

// The value a Windows profile reader returns for a key line: the text after
// the first "=", blanks and tabs trimmed at both ends, then one pair of
// matching surrounding quotes removed.
std::string windowsProfileValue(const std::string& line) {
    // Cuts at the first equals sign, so later ones stay in the value: "k=a=b==" gives "a=b==".
    std::string value = line.substr(line.find('=') + 1);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // Trimming comes before the quotes are removed, so blanks inside quotes survive: k=" v" gives
    // the value with its leading blank. The empty check must come first, since front() needs a
    // character.
    while (!value.empty() && blank(value.front()))
        value.erase(0, 1);
    while (!value.empty() && blank(value.back()))
        value.pop_back();
    // At least two characters are needed, or a lone quote would count as both its opening and its
    // closing mark.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        // Only the outer pair goes. A value that has quotes of its own therefore comes back whole
        // if it was stored inside a further pair.
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// The line of key "k" in the bytes of a document that holds only [A] k.
std::string keyLine(const std::string& bytes) {
    // The line break in the search ties k to the start of a line, and the + 1 steps over it. In
    // "[A]\r\nk=v\r\n" the match is at 4, start is 5 and the next CRLF is at 8, which gives the
    // three characters "k=v". This relies on the CRLF line ends of a new document.
    const std::size_t start = bytes.find("\nk=") + 1;
    return bytes.substr(start, bytes.find("\r\n", start) - start);
}

struct RoundTrip {
    const char* name;
    // Must be UTF-8 without line breaks or NUL, because set changes those and the value could not
    // come back as it was.
    std::string value;
};

void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << c.name;
}

class IniRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// The first set makes the second one replace an existing line rather than add one. The bytes are
// parsed afresh, so writing and reading are both tested, and a lost key fails even for the empty
// value, as an absent value does not equal "".
TEST_P(IniRoundTrip, ReadsBackUnchanged) {
    IniDocument document;
    document.set("A", "k", "something else first");
    document.set("A", "k", GetParam().value);
    EXPECT_EQ(IniDocument::parse(test::bytesOf(document)).value("A", "k"), GetParam().value);
}

// Uses the separate reader above, so an error that IniDocument makes alike in writing and in
// parsing still shows. Here the key is added, not replaced.
TEST_P(IniRoundTrip, ReadsBackUnchangedByTheWindowsRules) {
    IniDocument document;
    document.set("A", "k", GetParam().value);
    EXPECT_EQ(windowsProfileValue(keyLine(test::bytesOf(document))), GetParam().value);
}

// Most values have blanks, quotes or signs with a meaning in the file format at their ends. The
// long text exceeds the 2047 characters that readText keeps, which shows that the document itself
// does not cut values.
INSTANTIATE_TEST_SUITE_P(
    Values, IniRoundTrip,
    ::testing::Values(RoundTrip{"empty", ""}, RoundTrip{"plain", "Zusatz"},
                      RoundTrip{"leading blank", " Nitro"}, RoundTrip{"trailing blanks", "Nitro  "},
                      RoundTrip{"tabs at both ends", "\tNitro\t"}, RoundTrip{"only blanks", "   "},
                      RoundTrip{"double quoted", "\"Nitro\""},
                      RoundTrip{"single quoted", "'Nitro'"}, RoundTrip{"lone double quote", "\""},
                      RoundTrip{"lone single quote", "'"}, RoundTrip{"two quotes", "\"\""},
                      RoundTrip{"opening quote", "\"Nitro"}, RoundTrip{"closing quote", "Nitro'"},
                      RoundTrip{"quoted in blanks", "  \"Nitro\"  "},
                      RoundTrip{"quotes inside", "Rizinus \"extra\" 'fein'"},
                      RoundTrip{"equals signs", "a=b=="}, RoundTrip{"equals sign first", "=x"},
                      RoundTrip{"semicolon first", ";kein Kommentar"},
                      RoundTrip{"brackets", "[keine Sektion]"},
                      RoundTrip{"umlauts and euro", "\xC3\x96l \xC3\xA4\xC3\x9F \xE2\x82\xAC"},
                      RoundTrip{"blank and umlaut at the ends", " \xC3\xA4 "},
                      RoundTrip{"long text", std::string(3000, 'x')}),
    trelvino::test::CaseName());

struct BadName {
    const char* name;
    std::string section;
    std::string key;
};

void PrintTo(const BadName& c, std::ostream* os) {
    *os << c.name;
}

class IniBadName : public ::testing::TestWithParam<BadName> {};

// The refusal must come before any change: the bytes stay as parsed, and hasWrites stays false, so
// a caller that catches the error has nothing pending from the failed call.
TEST_P(IniBadName, IsRefusedAndChangesNothing) {
    IniDocument document = IniDocument::parse("[A]\nk=1\n");
    EXPECT_THROW(document.set(GetParam().section, GetParam().key, "v"), std::invalid_argument);
    EXPECT_EQ(test::bytesOf(document), "[A]\nk=1\n");
    EXPECT_FALSE(document.hasWrites());
}

// Each row has one bad name beside a good one, so the refusal can be put down to that name.
// Written out, many of them would read back as something else: "k=x" would be split at its equals
// sign, and ";k" would be a comment. The explicit length 3 keeps the NUL and the x behind it in
// the key.
INSTANTIATE_TEST_SUITE_P(Names, IniBadName,
                         ::testing::Values(BadName{"empty section", "", "k"},
                                           BadName{"section with blank", " A", "k"},
                                           BadName{"section with bracket", "A]", "k"},
                                           BadName{"section with line break", "A\nB", "k"},
                                           BadName{"empty key", "A", ""},
                                           BadName{"key with blank", "A", "k "},
                                           BadName{"key with equals sign", "A", "k=x"},
                                           BadName{"key like a comment", "A", ";k"},
                                           BadName{"key like a heading", "A", "[k]"},
                                           BadName{"key with NUL", "A", std::string("k\0x", 3)}),
                         trelvino::test::CaseName());

} // namespace
} // namespace trelvino::settings
