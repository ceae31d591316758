// Reading keys from settings files written by hand, by other programs and on
// other machines.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"
#include "document_bytes.h"
#include "scratch_folder.h"
#include "settings/ini_document.h"

namespace trelvino::settings {
namespace {

// Checks how keys are found and decoded when a settings file is read. The table rows are parsed
// straight from bytes in memory and asked for one key, while the load tests go through a real file
// in a scratch folder. Expected values are UTF-8 whatever the encoding of the file's bytes, and a
// missing key is told apart from an empty value.
struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    // "k=" expects an empty string, but "k" without an equals sign expects no value at all.
    std::optional<std::string> expected;
};

// Googletest finds this overload through the namespace of ReadCase; without it a failing case
// would be shown as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class IniRead : public ::testing::TestWithParam<ReadCase> {};

// The file is parsed afresh for each row, so no row depends on another.
TEST_P(IniRead, FindsTheValue) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(IniDocument::parse(c.file).value(c.section, c.key), c.expected);
}

// Gives the rows that expect no value a readable word in place of std::nullopt.
const std::optional<std::string> absent;

// One byte that is not valid UTF-8 decides the encoding for the whole file. In "j=\xE4,
// k=\xC3\xA4" the lone E4 makes it Windows-1252, so the two bytes of k become two characters, C3
// 83 and C2 A4 in UTF-8. Lookup stops at the first section of a name: a key that stands only in a
// repeated [a] is absent.
INSTANTIATE_TEST_SUITE_P(
    Files, IniRead,
    ::testing::Values(
        ReadCase{"section and key in another case", "[optionen]\r\nTOOLTIPS=1\r\n", "Optionen",
                 "Tooltips", "1"},
        ReadCase{"first of two equal keys", "[A]\nk=1\nK=2\n", "A", "k", "1"},
        ReadCase{"first of two equal sections", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "1"},
        ReadCase{"key only in a repeated section", "[A]\nx=1\n[a]\nk=2\n", "A", "k", absent},
        ReadCase{"missing key", "[A]\nk=1\n", "A", "j", absent},
        ReadCase{"missing section", "[A]\nk=1\n", "B", "k", absent},
        ReadCase{"key of the next section", "[A]\n[B]\nk=1\n", "A", "k", absent},
        ReadCase{"empty file", "", "A", "k", absent},
        ReadCase{"key before any section", "k=1\n[A]\n", "A", "k", absent},
        ReadCase{"commented key", "[A]\n;k=1\n", "A", "k", absent},
        ReadCase{"indented comment", "[A]\n  ;k=1\n", "A", "k", absent},
        ReadCase{"line without equals sign", "[A]\nk\n", "A", "k", absent},
        ReadCase{"heading without bracket", "[A\nk=1\n", "A", "k", absent},
        ReadCase{"blanks around key, = and value", "[A]\n \tk \t=  v w \t\n", "A", "k", "v w"},
        ReadCase{"blanks around the heading", "  [ A ]  \nk=1\n", "A", "k", "1"},
        ReadCase{"text after the heading", "[A] ; note\nk=1\n", "A", "k", "1"},
        ReadCase{"empty value", "[A]\nk=\n", "A", "k", ""},
        ReadCase{"equals sign and semicolon in value", "[A]\nk=a=b;c\n", "A", "k", "a=b;c"},
        ReadCase{"double quotes keep blanks", "[A]\nk= \"  v \" \n", "A", "k", "  v "},
        ReadCase{"single quotes removed", "[A]\nk='v'\n", "A", "k", "v"},
        ReadCase{"only one pair of quotes removed", "[A]\nk=\"\"v\"\"\n", "A", "k", "\"v\""},
        ReadCase{"unmatched quotes kept", "[A]\nk=\"v'\n", "A", "k", "\"v'"},
        ReadCase{"lone quote kept", "[A]\nk=\"\n", "A", "k", "\""},
        ReadCase{"quote inside kept", "[A]\nk=a\"b\n", "A", "k", "a\"b"},
        ReadCase{"CR line ends", "[A]\rk=1\r", "A", "k", "1"},
        ReadCase{"LF after CR LF", "[A]\r\nx=0\nk=1\r\n", "A", "k", "1"},
        ReadCase{"last line without line end", "[A]\nk=1", "A", "k", "1"},
        ReadCase{"byte-order mark", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "1"},
        ReadCase{"UTF-8 umlaut", "[A]\nk=\xC3\xA4\n", "A", "k", "\xC3\xA4"},
        ReadCase{"Windows-1252 umlaut", "[A]\nk=\xE4\n", "A", "k", "\xC3\xA4"},
        ReadCase{"Windows-1252 euro and Y umlaut", "[A]\nk=\x80\x9F\n", "A", "k",
                 "\xE2\x82\xAC\xC5\xB8"},
        ReadCase{"unassigned Windows-1252 byte", "[A]\nk=\x81\n", "A", "k", "\xC2\x81"},
        ReadCase{"overlong UTF-8 read as Windows-1252", "[A]\nk=\xC0\xAF\n", "A", "k",
                 "\xC3\x80\xC2\xAF"},
        ReadCase{"UTF-8 surrogate read as Windows-1252", "[A]\nk=\xED\xA0\x80\n", "A", "k",
                 "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        ReadCase{"cut UTF-8 read as Windows-1252", "[A]\nk=\xC3\n", "A", "k", "\xC3\x83"},
        ReadCase{"one encoding for the whole file", "[A]\nj=\xE4\nk=\xC3\xA4\n", "A", "k",
                 "\xC3\x83\xC2\xA4"},
        ReadCase{"Windows-1252 key name", "[\xC4]\nk=1\n", "\xC3\x84", "k", "1"}),
    trelvino::test::CaseName());

// Loading must not create the file; only a save may do that.
TEST(IniLoad, MissingFileIsAnEmptyDocumentAndStaysMissing) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    const IniDocument document = IniDocument::load(file);
    EXPECT_EQ(document.value("Optionen", "Tooltips"), std::nullopt);
    EXPECT_EQ(test::bytesOf(document), "");
    EXPECT_FALSE(std::filesystem::exists(file));
}

// load treats a folder at this path like an empty file and does not throw; loadForUpdate refuses
// the same case.
TEST(IniLoad, FolderInPlaceOfTheFileReadsAsEmpty) {
    test::ScratchFolder folder;
    std::filesystem::create_directory(folder / "Trelvino.ini");
    EXPECT_EQ(test::bytesOf(IniDocument::load(folder / "Trelvino.ini")), "");
}

TEST(IniLoad, ReadsTheFileAsItIs) {
    test::ScratchFolder folder;
    // F6 is o umlaut in Windows-1252 and breaks UTF-8 here, so the value comes back as C3 B6.
    const std::string bytes = "; mine\r\n[Spritmix]\r\nZusatz=Rizinus\xF6l\r\n";
    test::writeBytes(folder / "Trelvino.ini", bytes);
    const IniDocument document = IniDocument::load(folder / "Trelvino.ini");
    EXPECT_EQ(document.value("Spritmix", "Zusatz"), "Rizinus\xC3\xB6l");
    // The document still gives back the single byte F6: decoding serves the reader and does not
    // alter the stored lines.
    EXPECT_EQ(test::bytesOf(document), bytes);
}

} // namespace
} // namespace trelvino::settings
