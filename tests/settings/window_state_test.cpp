// The save of the windows' state: every key that can be written is, in the
// file's order; a field that gives no number (not a number text, or beyond
// the double range) keeps its key's value from the file and raises its
// error once the rest is set; no text is ever written that cannot be read
// back into a double.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "case_name.h"
#include "document_bytes.h"
#include "numbers/errors.h"
#include "settings/ini_values.h"
#include "settings/window_state.h"

namespace trelvino::settings {
namespace {

using namespace std::string_literals;

// The error a call raises, as its message; "" when it raises none.
template <typename Call> std::string errorOf(Call call) {
    // Only numbers::Error becomes a message; an exception of another type leaves the helper and
    // fails the test that called it.
    try {
        call();
    } catch (const numbers::Error& e) {
        return e.what();
    }
    return "";
}

struct RangeCase {
    const char* name;
    double value;
    std::string written; // "" when refused
    std::string error;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberAtTheDoubleRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(NumberAtTheDoubleRange, IsWrittenOnlyWhenItReadsBack) {
    const RangeCase& c = GetParam();
    // The key starts at 7 so that a refused write shows: the old value must still be there
    // afterwards.
    IniDocument document = IniDocument::parse("[A]\nk=7\n");
    EXPECT_EQ(errorOf([&] { writeNumber(document, "A", "k", c.value, ','); }), c.error);
    // An empty `written` stands for a refusal, so the text to expect is then the 7 from the parsed
    // document.
    const std::string written = c.written.empty() ? "7" : c.written;
    EXPECT_EQ(document.value("A", "k"), written);
    EXPECT_TRUE(numbers::isFinite(readNumber(document, "A", "k", -1, ',')));
}

constexpr double largest = std::numeric_limits<double>::max();
// The literal is split because a hex escape takes in as many hex digits as follow it: joined, the
// b and e of "berlauf" would become part of \xBC.
const std::string overflowError = "Gleitkomma\xC3\xBC"
                                  "berlauf";

// Numbers are written with 15 significant digits, and that rounding decides the cases at the top.
// The largest double is about 1.7976931348623157E308; its 15 digits round up to
// 1.79769313486232E308, which no double can hold, so it is refused, while 1.79769313486231E308
// lies just below and passes. At the bottom, 2.2250738585072014E-308 becomes
// 2.22507385850720E-308, and its last zero is dropped.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberAtTheDoubleRange,
    ::testing::Values(
        RangeCase{"largest double whose 15 digits stay in range", 1.79769313486231e308,
                  "1,79769313486231E308", ""},
        RangeCase{"largest double rounds beyond the range", largest, "", overflowError},
        RangeCase{"negative largest double", -largest, "", overflowError},
        RangeCase{"infinity", std::numeric_limits<double>::infinity(), "", overflowError},
        RangeCase{"negative infinity", -std::numeric_limits<double>::infinity(), "", overflowError},
        RangeCase{"NaN", std::numeric_limits<double>::quiet_NaN(), "",
                  "Ung\xC3\xBCltige Gleitkommaoperation"},
        RangeCase{"smallest subnormal", std::numeric_limits<double>::denorm_min(),
                  "4,94065645841247E-324", ""},
        RangeCase{"smallest normal", std::numeric_limits<double>::min(), "2,2250738585072E-308",
                  ""}),
    trelvino::test::CaseName());

// A state with the three tools' saving on and every field a number.
WindowState savedState() {
    // Kraftstoff1 and Prinzip1 are not set here; they keep the state's defaults, which a save
    // writes as Methanol and 2.
    WindowState s;
    s.set("Optionen", "Tooltips", true);
    for (const char* tool : {"Motorzug", "Spritmix", "Verbrauch"})
        s.set(tool, "Speichern", true);
    // Each row is section, key and text. Prices carry two decimals as in the fields, and a save
    // shortens them: 1,50 goes to the file as 1,5 and 2,00 as 2.
    const char* const texts[][3] = {
        {"Motorzug", "Rumpfbreite", "60"},        {"Motorzug", "Spantwinkel", "2"},
        {"Motorzug", "Einbaulaenge", "90"},       {"Spritmix", "MengeMethanol", "4"},
        {"Spritmix", "ProzentOel", "18"},         {"Spritmix", "ProzentNitro", "5"},
        {"Spritmix", "ProzentZusatz", "0"},       {"Spritmix", "PreisMethanol", "1,50"},
        {"Spritmix", "PreisOelMethanol", "1,50"}, {"Spritmix", "PreisNitro", "1,50"},
        {"Spritmix", "PreisZusatz", "1,50"},      {"Spritmix", "Zusatz", "Rizinus"},
        {"Spritmix", "MengeBenzin", "5"},         {"Spritmix", "Mischung", "40"},
        {"Spritmix", "PreisBenzin", "2,00"},      {"Spritmix", "PreisOelBenzin", "2,00"},
        {"Verbrauch", "Hubraum1", "7"},           {"Verbrauch", "Drehzahl1", "12000"},
        {"Verbrauch", "Hubraum2", "20"},          {"Verbrauch", "Drehzahl2", "7000"},
    };
    for (const auto& [section, key, text] : texts)
        s.set(section, key, text);
    s.set("Verbrauch", "Kraftstoff2", engine::Fuel::Benzin);
    s.set("Verbrauch", "Prinzip2", engine::Principle::FourStroke);
    return s;
}

// Holds its keys in another order than a fresh save would and lacks most of them, so a test can
// see which lines stay in place and which are added. PreisZusatz is already beyond the double
// range here.
const char oldFile[] = "[Motorzug]\r\nSpeichern=1\r\nRumpfbreite=55\r\nSpantwinkel=3\r\n"
                       "[Spritmix]\r\nPreisZusatz=2E308\r\nProzentZusatz=0\r\n";

// Three fields are bad, and the error raised belongs to Rumpfbreite, which is written first; the
// quotes in its message are empty because the field is.
TEST(SaveOfTheWindowState, GoesOnPastBadFieldsAndRaisesTheFirstFieldsError) {
    WindowState s = savedState();
    s.set("Motorzug", "Rumpfbreite", "");      // emptied
    s.set("Spritmix", "PreisZusatz", "2E308"); // beyond the double range
    s.set("Verbrauch", "Drehzahl2", "abc");    // later, not a number either
    IniDocument document = IniDocument::parse(oldFile);
    EXPECT_EQ(errorOf([&] { writeWindowState(document, s, true, ','); }),
              "'' ist kein g\xC3\xBCltiger Gleitkommawert");
    // Rumpfbreite keeps the file's 55 although its field is empty, while Spantwinkel beside it
    // goes from 3 to 2. Drehzahl2 has no line at all: its field gives no number and the old file
    // has no value to keep. Keys the file lacks are added at the end of their section, and new
    // sections follow the old ones.
    EXPECT_EQ(
        test::bytesOf(document),
        "[Motorzug]\r\nSpeichern=1\r\nRumpfbreite=55\r\nSpantwinkel=2\r\nEinbaulaenge=90\r\n"
        "[Spritmix]\r\nPreisZusatz=2E308\r\nProzentZusatz=0\r\nSpeichern=1\r\n"
        "Kraftstoff=Methanol\r\nMengeMethanol=4\r\nProzentOel=18\r\nProzentNitro=5\r\n"
        "PreisMethanol=1,5\r\nPreisOelMethanol=1,5\r\nPreisNitro=1,5\r\nZusatz=Rizinus\r\n"
        "MengeBenzin=5\r\nMischung=40\r\nPreisBenzin=2\r\nPreisOelBenzin=2\r\n"
        "[Optionen]\r\nTooltips=1\r\nOnTop=0\r\n[Fenster]\r\nSpeichern=0\r\n[Tools]\r\n"
        "Speichern=0\r\n[Verbrauch]\r\nSpeichern=1\r\nKraftstoff1=Methanol\r\nPrinzip1=2\r\n"
        "Hubraum1=7\r\nDrehzahl1=12000\r\nKraftstoff2=Benzin\r\nPrinzip2=4\r\nHubraum2=20\r\n");
}

// Here the price is the only bad field, so its overflow error is the one that surfaces. The old
// file has no [Verbrauch] section, so finding Drehzahl2 at 7000 shows that the save went on after
// the failure.
TEST(SaveOfTheWindowState, AValueBeyondTheDoubleRangeRaisesTheOverflowError) {
    WindowState s = savedState();
    s.set("Spritmix", "PreisZusatz", "2E308");
    IniDocument document = IniDocument::parse(oldFile);
    EXPECT_EQ(errorOf([&] { writeWindowState(document, s, false, ','); }), overflowError);
    EXPECT_EQ(document.value("Spritmix", "PreisZusatz"), "2E308");
    EXPECT_EQ(document.value("Verbrauch", "Drehzahl2"), "7000");
}

// A file saved under one decimal separator and read under another: every
// number comes back, and the next save writes it with the separator in use.
struct SeparatorPair {
    const char* name;
    // The separator of the first save, and of the field texts that go into it.
    char written;
    // The separator in use when the file is read and saved again.
    char read;
};

void PrintTo(const SeparatorPair& c, std::ostream* os) {
    *os << c.name;
}

class SeparatorChange : public ::testing::TestWithParam<SeparatorPair> {};

TEST_P(SeparatorChange, KeepsEveryNumber) {
    const SeparatorPair& c = GetParam();
    // Takes a text written with a comma and gives it with the wanted separator: "72,5" with '.'
    // becomes "72.5". The text is passed by value, so the replacement works on a copy.
    const auto local = [](std::string text, char separator) {
        for (char& ch : text)
            if (ch == ',')
                ch = separator;
        return text;
    };
    WindowState saved = savedState();
    // Only numbers and prices are converted. Other rows may hold a bool or an enum, on which
    // std::get<std::string> would throw, or a plain text in which a comma is no separator.
    for (std::size_t row = 0; row < std::size(windowKeys); ++row)
        if (windowKeys[row].kind == Kind::Number || windowKeys[row].kind == Kind::Price)
            saved.value(row) = local(std::get<std::string>(saved.value(row)), c.written);
    // Most of the sample's fields are whole numbers, in which a wrong separator would go
    // unnoticed; these four have fractions, and the last adds an exponent.
    saved.set("Motorzug", "Rumpfbreite", local("72,5", c.written));
    saved.set("Spritmix", "PreisMethanol", local("3,49", c.written));
    saved.set("Verbrauch", "Hubraum1", local("10,5", c.written));
    saved.set("Spritmix", "ProzentOel", local("1,5E-5", c.written));
    // Starts empty, so what is read below can only come from this save.
    IniDocument file;
    writeWindowState(file, saved, true, c.written);

    // Read with the other separator: in the first pair the file holds 72,5 and the field must show
    // 72.5.
    const WindowState read = readWindowState(file, c.read, 0, 0);
    EXPECT_EQ(read.get<std::string>("Motorzug", "Rumpfbreite"), local("72,5", c.read));
    EXPECT_EQ(read.get<std::string>("Spritmix", "PreisMethanol"), local("3,49", c.read));
    EXPECT_EQ(read.get<std::string>("Verbrauch", "Hubraum1"), local("10,5", c.read));
    EXPECT_EQ(read.get<std::string>("Spritmix", "ProzentOel"), local("1,5E-5", c.read));
    // The price was shortened on saving and must come back with its two decimals.
    EXPECT_EQ(read.get<std::string>("Spritmix", "PreisBenzin"), local("2,00", c.read));
    // A kept text would mean that its number could not be read, and the next save would then leave
    // the old separator in the file.
    for (std::size_t row = 0; row < std::size(windowKeys); ++row)
        EXPECT_FALSE(read.keepsStoredText(row)) << windowKeys[row].name;

    // Saved into the same document, so the lines with the old separator have to be overwritten,
    // not merely added.
    writeWindowState(file, read, true, c.read);
    EXPECT_EQ(file.value("Motorzug", "Rumpfbreite"), local("72,5", c.read));
    EXPECT_EQ(file.value("Spritmix", "PreisMethanol"), local("3,49", c.read));
    EXPECT_EQ(file.value("Verbrauch", "Hubraum1"), local("10,5", c.read));
}

// The last pair reads with '#', which is neither comma nor full stop: the comma in the file must
// still be understood, and the next save must write '#'.
INSTANTIATE_TEST_SUITE_P(Pairs, SeparatorChange,
                         ::testing::Values(SeparatorPair{"comma then full stop", ',', '.'},
                                           SeparatorPair{"full stop then comma", '.', ','},
                                           SeparatorPair{"comma then comma", ',', ','},
                                           SeparatorPair{"full stop then full stop", '.', '.'},
                                           SeparatorPair{"comma then one of its own", ',', '#'}),
                         trelvino::test::CaseName());

// Covers the ways a number can fail to load: text that is no number, an empty value, and a missing
// key. The first two keep what the file holds; the missing key simply takes its default.
TEST(ReadOfTheWindowState, ANumberNoSeparatorReadsKeepsItsStoredText) {
    IniDocument file = IniDocument::parse("[Motorzug]\r\nSpeichern=1\r\nRumpfbreite=72;5\r\n"
                                          "Spantwinkel=\r\n[Spritmix]\r\nPreisNitro=x\r\n");
    const WindowState read = readWindowState(file, ',', 0, 0);
    // The field shows the default 50, not the 72;5 of the file; the stored text is remembered only
    // by its mark.
    EXPECT_EQ(read.get<std::string>("Motorzug", "Rumpfbreite"), "50");
    EXPECT_EQ(read.get<std::string>("Spritmix", "PreisNitro"), "0,00");
    for (const char* key : {"Rumpfbreite", "Spantwinkel"})
        EXPECT_TRUE(read.keepsStoredText(keyRow("Motorzug", key))) << key;
    EXPECT_TRUE(read.keepsStoredText(keyRow("Spritmix", "PreisNitro")));
    EXPECT_FALSE(read.keepsStoredText(keyRow("Motorzug", "Einbaulaenge"))) << "missing: default";

    // The marked keys must keep their text, or a save without any edit would replace 72;5 by the
    // default 50. Einbaulaenge has no text to protect, so its default 100 is written.
    writeWindowState(file, read, true, ',');
    EXPECT_EQ(file.value("Motorzug", "Rumpfbreite"), "72;5");
    EXPECT_EQ(file.value("Motorzug", "Spantwinkel"), "");
    EXPECT_EQ(file.value("Motorzug", "Einbaulaenge"), "100");
    EXPECT_EQ(file.value("Spritmix", "PreisNitro"), "x") << "its section is not saved";
}

struct KeptTextCase {
    const char* name;
    // Written into the file as it stands, key included, and searched for again after the save.
    std::string line; // the Zusatz line of the file, bytes
    // What the field holds after reading, which may be shorter than the stored text.
    std::string shown;
};

void PrintTo(const KeptTextCase& c, std::ostream* os) {
    *os << c.name;
}

class TextTheFileHoldsOtherwise : public ::testing::TestWithParam<KeptTextCase> {};

// A save of the state as read gives every byte of the file back: a text
// that would not be written back as it stands keeps its line.
TEST_P(TextTheFileHoldsOtherwise, KeepsItsBytesWhileUnchanged) {
    const KeptTextCase& c = GetParam();
    // Speichern=1 matters: a section that is not saved would keep its line anyway, and the test
    // would prove nothing.
    const std::string bytes = "[Spritmix]\r\nSpeichern=1\r\nKraftstoff=Methanol\r\n" + c.line +
                              "\r\n[Verbrauch]\r\nSpeichern=0\r\n";
    IniDocument file = IniDocument::parse(bytes);
    const WindowState read = readWindowState(file, ',', 0, 0);
    EXPECT_EQ(read.get<std::string>("Spritmix", "Zusatz"), c.shown);
    EXPECT_TRUE(read.keepsStoredText(keyRow("Spritmix", "Zusatz")));
    writeWindowState(file, read, false, ',');
    const std::string saved = test::bytesOf(file);
    // The search includes the line end, so a text cut short after a matching start does not pass.
    EXPECT_NE(saved.find(c.line + "\r\n"), std::string::npos) << saved;
}

// The s suffix keeps the characters after the NUL; a plain literal would be cut there when turned
// into a std::string. The second case stores 2100 characters, more than maxTextCharacters, so the
// field holds only the first part while the file must keep them all.
INSTANTIATE_TEST_SUITE_P(Texts, TextTheFileHoldsOtherwise,
                         ::testing::Values(KeptTextCase{"NUL inside", "Zusatz=ab\0cd"s, "ab\0cd"s},
                                           KeptTextCase{"longer than read",
                                                        "Zusatz=" + std::string(2100, 'x'),
                                                        std::string(maxTextCharacters, 'x')}),
                         trelvino::test::CaseName());

// The counterpart of the cases above: quotes around the value are no reason to keep the stored
// line, so the key is written from the field like others.
TEST(ReadOfTheWindowState, ATextThatReadsBackAsItStandsIsWrittenAsEver) {
    const IniDocument file = IniDocument::parse("[Spritmix]\r\nZusatz=\"Rizinus\"\r\n");
    EXPECT_FALSE(readWindowState(file, ',', 0, 0).keepsStoredText(keyRow("Spritmix", "Zusatz")));
}

} // namespace
} // namespace trelvino::settings
