// The consumption estimate: worked examples, the empty-field rule, errors.
#include <string>

#include <gtest/gtest.h>

#include "calc/consumption.h"
#include "localized_text.h"
#include "recording_texts.h"

namespace trelvino::calc {
namespace {

using F = ConsumptionField;
using engine::Fuel;
using engine::Principle;
using trelvino::test::boxTextOf;
using trelvino::test::localized;
using trelvino::test::RecordingTexts;
using trelvino::test::TextArray;

// The texts are written with a decimal comma and localized for the separator under test, so one
// table serves both runs. caption is the whole label text, not just the number.
struct ConsumptionCase {
    const char* name;
    Fuel fuel;
    Principle principle;
    const char* displacement;
    const char* speed;
    const char* caption;
};

// The result grows with displacement times speed: 6,5 x 10000 gives 15,75, so 15 x 6000 gives
// 15,75 x 90000 / 65000, shown as 21,81. Half of the shown 15,75 would be 7,875 and round to 7,88,
// which is why the four-stroke row expects 7,87. Zeros at the end are dropped: speed 0 shows "0",
// not "0,00".
const ConsumptionCase consumptionCases[] = {
    {"engine 1 defaults", Fuel::Methanol, Principle::TwoStroke, "6,5", "10000",
     "Verbrauch: 15,75 ccm / Minute"},
    {"engine 2 defaults", Fuel::Methanol, Principle::TwoStroke, "15", "6000",
     "Verbrauch: 21,81 ccm / Minute"},
    {"gasoline four-stroke", Fuel::Benzin, Principle::FourStroke, "15", "6000",
     "Verbrauch: 5,03 ccm / Minute"},
    // Half of the unrounded 15,7499..., not of the shown 15,75.
    {"methanol four-stroke", Fuel::Methanol, Principle::FourStroke, "6,5", "10000",
     "Verbrauch: 7,87 ccm / Minute"},
    {"gasoline two-stroke 10 ccm", Fuel::Benzin, Principle::TwoStroke, "10", "10000",
     "Verbrauch: 11,19 ccm / Minute"},
    {"gasoline four-stroke 10 ccm", Fuel::Benzin, Principle::FourStroke, "10", "10000",
     "Verbrauch: 5,59 ccm / Minute"},
    {"speed 0", Fuel::Methanol, Principle::TwoStroke, "6,5", "0", "Verbrauch: 0 ccm / Minute"},
};

class Consumption : public ::testing::TestWithParam<char> {};

TEST_P(Consumption, WorkedExamples) {
    const char separator = GetParam();
    for (const ConsumptionCase& row : consumptionCases) {
        SCOPED_TRACE(row.name);
        TextArray<F> texts;
        texts.set(F::Hubraum, localized(row.displacement, separator));
        texts.set(F::Drehzahl, localized(row.speed, separator));
        // The separator that shaped the inputs must be passed here too: a number written with the
        // other one is refused, as "6.5" is in the error cases.
        computeConsumption(texts, row.fuel, row.principle, separator);
        EXPECT_EQ(texts.get(F::Verbrauch), localized(row.caption, separator));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, Consumption, ::testing::Values(',', '.'));

// put() fills a field without adding to writes, so a test that finds writes empty knows that the
// caption set here still stands.
RecordingTexts<F> engineTexts(const std::string& displacement, const std::string& speed) {
    RecordingTexts<F> texts;
    texts.put(F::Hubraum, displacement);
    texts.put(F::Drehzahl, speed);
    texts.put(F::Verbrauch, "Verbrauch: 1 ccm / Minute");
    return texts;
}

TEST(ConsumptionRules, AnEmptyFieldKeepsTheLastResult) {
    // An "x" that was converted would bring up an error box, so an empty box shows that both
    // fields are checked for emptiness before either is converted. std::pair turns the literals
    // into const char*, which gives both pairs the one type the list needs.
    for (auto [displacement, speed] : {std::pair{"", "x"}, std::pair{"x", ""}}) {
        auto texts = engineTexts(displacement, speed);
        EXPECT_EQ(boxTextOf([&] {
                      computeConsumption(texts, Fuel::Methanol, Principle::TwoStroke, ',');
                  }),
                  "");
        EXPECT_TRUE(texts.writes.empty());
    }
}

struct ConsumptionErrorCase {
    const char* name;
    std::string displacement;
    std::string speed;
    const char* box;
};

// The largest single is about 3,4e38. A 1 with 39 zeros is beyond it as an input, while 3e38 and
// 1e10 both fit and only the result overflows.
const ConsumptionErrorCase consumptionErrors[] = {
    {"displacement not a number", "6.5", "10000", "'6.5' ist kein gültiger Gleitkommawert."},
    {"speed not a number", "6,5", "10 000", "'10 000' ist kein gültiger Gleitkommawert."},
    {"displacement beyond single precision", "1" + std::string(39, '0'), "10000",
     "Gleitkommaüberlauf."},
    {"consumption beyond single precision", "3e38", "1e10", "Gleitkommaüberlauf."},
};

TEST(ConsumptionRules, ErrorsLeaveTheLabel) {
    for (const ConsumptionErrorCase& row : consumptionErrors) {
        SCOPED_TRACE(row.name);
        auto texts = engineTexts(row.displacement, row.speed);
        EXPECT_EQ(boxTextOf([&] {
                      computeConsumption(texts, Fuel::Methanol, Principle::TwoStroke, ',');
                  }),
                  row.box);
        EXPECT_TRUE(texts.writes.empty());
    }
}

} // namespace
} // namespace trelvino::calc
