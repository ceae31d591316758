// The thrust-line offsets: worked values, the order of reads and writes, the
// empty-field rule and the errors.
#include <string>

#include <gtest/gtest.h>

#include "calc/thrust_line.h"
#include "localized_text.h"
#include "recording_texts.h"

namespace trelvino::calc {
namespace {

using F = ThrustLineField;
using trelvino::test::boxTextOf;
using trelvino::test::localized;
using trelvino::test::RecordingTexts;
using trelvino::test::TextArray;

// One worked example for the offsets, written as the user would see it with a decimal comma. The
// inputs carry no unit, while the two expected results end in " mm" and must match character for
// character, rounding included.
struct ThrustCase {
    const char* name;
    const char* width;
    const char* angle;
    const char* length;
    const char* vk;
    const char* vm;
};

// Each result is a length times the tangent of the angle: width for VK, installation length for
// VM. At 3 degrees the tangent is about 0.052408, so 50 gives 2.62 and shows as "2,6 mm", and 100
// gives 5.24 and shows as "5,2 mm".
const ThrustCase thrustCases[] = {
    {"built-in defaults", "50", "3", "100", "2,6 mm", "5,2 mm"},
    {"2,5 degrees", "60", "2,5", "120", "2,6 mm", "5,2 mm"},
    {"4 degrees", "80", "4", "110", "5,6 mm", "7,7 mm"},
    {"1,5 degrees", "50", "1,5", "95", "1,3 mm", "2,5 mm"},
    {"30 degrees", "120", "30", "80", "69,3 mm", "46,2 mm"},
    {"45 degrees: offsets equal the lengths", "100", "45", "100", "100 mm", "100 mm"},
    {"no angle", "50", "0", "100", "0 mm", "0 mm"},
    {"angle of only the separator reads as 0", "50", ",", "100", "0 mm", "0 mm"},
    {"no width", "0", "3", "100", "0 mm", "5,2 mm"},
    {"135 degrees: negative offsets", "50", "135", "100", "-50 mm", "-100 mm"},
    {"180 degrees: a tiny negative rounds to unsigned 0", "50", "180", "100", "0 mm", "0 mm"},
    // The radian value lies just above pi/2: a tangent of about -4E19.
    {"90 degrees: general form, no error", "50", "90", "100", "-1,99339881490586E21 mm",
     "-3,98679762981171E21 mm"},
    // With an exact 3.3 degrees VK would be 63397441568,0 mm.
    {"3,3 degrees is used as the single 3.2999999523", "1099511627776", "3,3", "1",
     "63397440649,9 mm", "0,1 mm"},
};

// The parameter is the decimal separator, so a failure names the separator it happened under.
class ThrustLine : public ::testing::TestWithParam<char> {};

TEST_P(ThrustLine, WorkedValues) {
    const char separator = GetParam();
    for (const ThrustCase& row : thrustCases) {
        SCOPED_TRACE(row.name);
        // Fresh texts for each row, so a result left by the row before cannot pass for this one.
        TextArray<F> texts;
        // Inputs and expected results go through the same exchange: under '.' the angle "2,5" is
        // entered as "2.5" and the result is expected as "2.6 mm"; under ',' nothing changes.
        texts.set(F::Rumpfbreite, localized(row.width, separator));
        texts.set(F::Spantwinkel, localized(row.angle, separator));
        texts.set(F::Einbaulaenge, localized(row.length, separator));
        computeThrustLine(texts, separator);
        EXPECT_EQ(texts.get(F::VersatzVK), localized(row.vk, separator));
        EXPECT_EQ(texts.get(F::VersatzVM), localized(row.vm, separator));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, ThrustLine, ::testing::Values(',', '.'));

// Fills the fields through put, so the log starts empty and holds only what the computation
// writes. The result fields start as "mm", a text that differs from a computed one.
RecordingTexts<F> thrustTexts(const char* width, const char* angle, const char* length) {
    RecordingTexts<F> texts;
    texts.put(F::Rumpfbreite, width);
    texts.put(F::Spantwinkel, angle);
    texts.put(F::Einbaulaenge, length);
    texts.put(F::VersatzVK, "mm");
    texts.put(F::VersatzVM, "mm");
    return texts;
}

TEST(ThrustLineOrder, WritesVkThenVm) {
    auto texts = thrustTexts("50", "3", "100");
    computeThrustLine(texts, ',');
    // Comparing the whole list also rules out a third write or a field written twice.
    EXPECT_EQ(texts.writtenIds(), (std::vector<F>{F::VersatzVK, F::VersatzVM}));
}

// Every empty-field test comes before the first reading: the other fields
// hold texts that would fail if they were read.
TEST(ThrustLineOrder, AnEmptyFieldStopsBeforeAnythingIsRead) {
    for (F empty : {F::Rumpfbreite, F::Spantwinkel, F::Einbaulaenge}) {
        auto texts = thrustTexts("x", "x", "x");
        texts.put(empty, "");
        // An "x" that was read would raise the error text seen in the table below, so "" shows
        // that nothing was thrown.
        EXPECT_EQ(boxTextOf([&] { computeThrustLine(texts, ','); }), "");
        // The log would reveal even a write of the same "mm", which the comparison of texts below
        // cannot.
        EXPECT_TRUE(texts.writes.empty());
        EXPECT_EQ(texts.get(F::VersatzVK), "mm");
    }
}

struct ThrustErrorCase {
    const char* name;
    const char* width;
    const char* angle;
    const char* length;
    const char* box;
};

// All rows run with the comma as separator. Single precision ends near 3.4E38, so 1e39 overflows.
// In radians 6e20 degrees are about 1.05E19 and -5,3e20 about -9.25E18, both beyond 2^63, about
// 9.22E18, in magnitude.
const ThrustErrorCase thrustErrors[] = {
    {"pasted 1.000", "1.000", "3", "100", "'1.000' ist kein gültiger Gleitkommawert."},
    {"a blank is not empty", " ", "3", "100", "' ' ist kein gültiger Gleitkommawert."},
    {"bad length is read before anything is written", "50", "3", "x",
     "'x' ist kein gültiger Gleitkommawert."},
    {"width beyond single precision", "1e39", "3", "100", "Gleitkommaüberlauf."},
    {"length beyond single precision", "50", "3", "1e39", "Gleitkommaüberlauf."},
    {"radian value of 2^63 and more", "50", "6e20", "100", "Ungültige Gleitkommaoperation."},
    {"radian value of 2^63 and more, negative", "50", "-5,3e20", "100",
     "Ungültige Gleitkommaoperation."},
};

TEST(ThrustLineErrors, EndTheComputationBeforeVkIsWritten) {
    for (const ThrustErrorCase& row : thrustErrors) {
        SCOPED_TRACE(row.name);
        auto texts = thrustTexts(row.width, row.angle, row.length);
        EXPECT_EQ(boxTextOf([&] { computeThrustLine(texts, ','); }), row.box);
        // Neither result may be written, even when only the last input is bad: VK does not depend
        // on the length, yet must stay untouched.
        EXPECT_TRUE(texts.writes.empty());
    }
}

// The same value as 1e39, but spelled out in digits, so the overflow must not depend on the
// exponent notation.
TEST(ThrustLineErrors, WidthOfAOneAndThirtyNineZerosOverflows) {
    auto texts = thrustTexts(("1" + std::string(39, '0')).c_str(), "3", "100");
    EXPECT_EQ(boxTextOf([&] { computeThrustLine(texts, ','); }), "Gleitkommaüberlauf.");
    EXPECT_TRUE(texts.writes.empty());
}

} // namespace
} // namespace trelvino::calc
