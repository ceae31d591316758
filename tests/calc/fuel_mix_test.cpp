// The fuel mix: worked examples of both mixes, the order of reads and
// writes, partial writes on errors, and the nested recompute that the
// gasoline quantity fields start in the window.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/fuel_mix.h"
#include "localized_text.h"
#include "recording_texts.h"

namespace trelvino::calc {
namespace {

using F = FuelMixField;
using engine::Fuel;
using trelvino::test::boxTextOf;
using trelvino::test::localized;
using trelvino::test::RecordingTexts;

// The order is that of MethanolCase::inputs and of the value lists passed to fill(). Reordering
// the ids alone still compiles but puts the values into other fields.
constexpr std::array<F, 8> methanolInputs = {
    F::MengeGesamtMethanol, F::ProzentOel, F::ProzentNitro, F::ProzentZusatz,
    F::PreisMethanol,       F::PreisOel,   F::PreisNitro,   F::PreisZusatz};
// Listed as the table rows read, not as the fields are written: the quantity of methanol stands
// second here but is written after the other three quantities. Gesamtpreis is in gasolineOutputs
// as well, since both mixes write the same label.
constexpr std::array<F, 10> methanolOutputs = {
    F::ProzentMethanol,  F::MengeMethanol,      F::MengeOel,      F::MengeNitro,
    F::MengeZusatz,      F::PreisMengeMethanol, F::PreisMengeOel, F::PreisMengeNitro,
    F::PreisMengeZusatz, F::Gesamtpreis};
constexpr std::array<F, 4> gasolineInputs = {F::MengeGesamtBenzin, F::Mischung, F::PreisLiterBenzin,
                                             F::PreisLiterOel};
constexpr std::array<F, 5> gasolineOutputs = {F::MengeBenzin, F::MengeOelBenzin, F::PreisBenzin,
                                              F::PreisOelBenzin, F::Gesamtpreis};

// With a braced list of values, N comes from ids alone: one value too many does not compile, but
// one too few leaves a null pointer for localized(). The fields are filled through put(), so the
// inputs do not count as writes.
template <std::size_t N>
void fill(RecordingTexts<F>& texts, const std::array<F, N>& ids,
          const std::array<const char*, N>& values, char separator = ',') {
    for (std::size_t i = 0; i < N; ++i) {
        texts.put(ids[i], localized(values[i], separator));
    }
}

// Taking the base class lets it read a WindowTexts too. A field that was not written comes back as
// an empty text, so a missing output fails the comparison.
template <std::size_t N>
std::array<std::string, N> read(const Texts<F>& texts, const std::array<F, N>& ids) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = texts.get(ids[i]);
    }
    return out;
}

// Returns the same type as read(), with std::string elements, so that EXPECT_EQ compares the
// characters and not the addresses of the literals.
template <std::size_t N>
std::array<std::string, N> localizedAll(const std::array<const char*, N>& texts, char separator) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = localized(texts[i], separator);
    }
    return out;
}

struct MethanolCase {
    const char* name;
    std::array<const char*, 8> inputs;   // total, oil %, nitro %, additive %, 4 prices per litre
    std::array<const char*, 10> outputs; // share, 4 quantities, 4 prices, total label
};

// The typical glow fuel: 100 - 18 - 10 - 2 leaves 70 % methanol; the oil is 5 x 18 / 100 = 0,9
// litres and costs 0,9 x 12,00 = 10,80. At 15,3 % oil the 4,24 litres of methanol fit the total
// less the oil; the total times the shown share would be 4,23499985 and show 4,23.
const MethanolCase methanolCases[] = {
    {"first start without settings",
     {"5", "0", "0", "0", "0,00", "0,00", "0,00", "0,00"},
     {"100", "5", "0", "0", "0", "0,00", "0,00", "0,00", "0,00", "Gesamtpreis: 0,00"}},
    {"typical glow fuel",
     {"5", "18", "10", "2", "2,50", "12,00", "40,00", "20,00"},
     {"70", "3,5", "0,9", "0,5", "0,1", "8,75", "10,80", "20,00", "2,00", "Gesamtpreis: 41,55"}},
    // 84,7 is not a single value: the share shows the single's 15 digits;
    // the oil quantity's single lies just below 0,765.
    {"oil 15,3 %",
     {"5", "15,3", "0", "0", "0,00", "0,00", "0,00", "0,00"},
     {"84,6999969482422", "4,24", "0,76", "0", "0", "0,00", "0,00", "0,00", "0,00",
      "Gesamtpreis: 0,00"}},
    // Priced on the single quantity 0,76499998..., not on the shown 0,76.
    {"oil price follows the unrounded quantity",
     {"5", "15,3", "0", "0", "0,00", "100,00", "0,00", "0,00"},
     {"84,6999969482422", "4,24", "0,76", "0", "0", "0,00", "76,50", "0,00", "0,00",
      "Gesamtpreis: 76,50"}},
    {"shares over 100 % give a negative methanol",
     {"1", "10", "60", "40", "1,00", "1,00", "1,00", "1,00"},
     {"-10", "-0,1", "0,1", "0,6", "0,4", "-0,10", "0,10", "0,60", "0,40", "Gesamtpreis: 1,00"}},
};

struct GasolineCase {
    const char* name;
    std::array<const char*, 4> inputs;  // total, ratio, gasoline and oil price per litre
    std::array<const char*, 5> outputs; // gasoline, oil, their prices, total label
};

// The ratio is parts of gasoline to one part of oil, so the oil is total / (ratio + 1). With 5
// litres at 50 that is 5 / 51 = 0,098, shown as 0,1, and 4,9 remain; the prices are 4,9 x 1,50 =
// 7,35 and 0,1 x 10,00 = 1,00. Ratio 0 divides by 1, which makes the whole total oil.
const GasolineCase gasolineCases[] = {
    {"first switch after a start without settings",
     {"5", "50", "0,00", "0,00"},
     {"4,9", "0,1", "0,00", "0,00", "Gesamtpreis: 0,00"}},
    // The exact 0,098 litres would cost 0,98.
    {"prices follow the shown quantities",
     {"5", "50", "1,50", "10,00"},
     {"4,9", "0,1", "7,35", "1,00", "Gesamtpreis: 8,35"}},
    {"one litre at 1 to 25",
     {"1", "25", "1,60", "12,00"},
     {"0,96", "0,04", "1,54", "0,48", "Gesamtpreis: 2,02"}},
    {"ratio 0: all oil",
     {"5", "0", "1,00", "1,00"},
     {"0", "5", "0,00", "5,00", "Gesamtpreis: 5,00"}},
};

class FuelMix : public ::testing::TestWithParam<char> {};

TEST_P(FuelMix, MethanolExamples) {
    const char separator = GetParam();
    for (const MethanolCase& row : methanolCases) {
        SCOPED_TRACE(row.name);
        RecordingTexts<F> texts;
        fill(texts, methanolInputs, row.inputs, separator);
        computeFuelMix(texts, Fuel::Methanol, separator);
        EXPECT_EQ(read(texts, methanolOutputs), localizedAll(row.outputs, separator));
    }
}

TEST_P(FuelMix, GasolineExamples) {
    const char separator = GetParam();
    for (const GasolineCase& row : gasolineCases) {
        SCOPED_TRACE(row.name);
        RecordingTexts<F> texts;
        fill(texts, gasolineInputs, row.inputs, separator);
        computeFuelMix(texts, Fuel::Benzin, separator);
        EXPECT_EQ(read(texts, gasolineOutputs), localizedAll(row.outputs, separator));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, FuelMix, ::testing::Values(',', '.'));

// A valid example that comes to 41,55. It leaves the fields used only by gasoline empty, and the
// error tests spoil a single field of it.
RecordingTexts<F> methanolTexts() {
    RecordingTexts<F> texts;
    fill(texts, methanolInputs, {"5", "18", "10", "2", "2,50", "12,00", "40,00", "20,00"});
    return texts;
}

RecordingTexts<F> gasolineTexts() {
    RecordingTexts<F> texts;
    fill(texts, gasolineInputs, {"5", "50", "1,50", "10,00"});
    return texts;
}

TEST(FuelMixOrder, MethanolWritesShareQuantitiesPricesTotal) {
    auto texts = methanolTexts();
    computeFuelMix(texts, Fuel::Methanol, ',');
    // The comparison is exact, so an additional or repeated write fails as well as a wrong order.
    // A change of this order also changes which partial writes remain after an error.
    EXPECT_EQ(texts.writtenIds(),
              (std::vector<F>{F::ProzentMethanol, F::MengeOel, F::MengeNitro, F::MengeZusatz,
                              F::MengeMethanol, F::PreisMengeMethanol, F::PreisMengeOel,
                              F::PreisMengeNitro, F::PreisMengeZusatz, F::Gesamtpreis}));
}

TEST(FuelMixOrder, GasolineWritesQuantitiesPricesTotal) {
    auto texts = gasolineTexts();
    computeFuelMix(texts, Fuel::Benzin, ',');
    EXPECT_EQ(texts.writtenIds(), (std::vector<F>{F::MengeBenzin, F::MengeOelBenzin, F::PreisBenzin,
                                                  F::PreisOelBenzin, F::Gesamtpreis}));
}

// Each tested field empty in turn, every other input a text that would fail
// if it were read: nothing is read and nothing is written.
TEST(FuelMixOrder, AnEmptyInputOfTheSelectedMixChangesNothing) {
    for (F empty : methanolInputs) {
        RecordingTexts<F> texts;
        fill(texts, methanolInputs, {"x", "x", "x", "x", "x", "x", "x", "x"});
        // This has to follow fill(), which would otherwise put the "x" back into the field.
        texts.put(empty, "");
        EXPECT_EQ(boxTextOf([&] { computeFuelMix(texts, Fuel::Methanol, ','); }), "");
        EXPECT_TRUE(texts.writes.empty());
    }
    for (F empty : gasolineInputs) {
        RecordingTexts<F> texts;
        fill(texts, gasolineInputs, {"x", "x", "x", "x"});
        texts.put(empty, "");
        EXPECT_EQ(boxTextOf([&] { computeFuelMix(texts, Fuel::Benzin, ','); }), "");
        EXPECT_TRUE(texts.writes.empty());
    }
}

TEST(FuelMixOrder, TheOtherMixsEmptyFieldsDoNotMatter) {
    auto methanol = methanolTexts(); // gasoline fields all empty
    computeFuelMix(methanol, Fuel::Methanol, ',');
    EXPECT_EQ(methanol.get(F::Gesamtpreis), "Gesamtpreis: 41,55");
    auto gasoline = gasolineTexts(); // methanol fields all empty
    computeFuelMix(gasoline, Fuel::Benzin, ',');
    EXPECT_EQ(gasoline.get(F::Gesamtpreis), "Gesamtpreis: 8,35");
}

// The field must be an input of the row's own fuel: the other mix's fields are not looked at, so a
// bad text there would bring up no error.
struct MixErrorCase {
    const char* name;
    Fuel fuel;
    F field; // changed from the valid example
    const char* text;
    const char* box;
    std::vector<F> written; // the partial writes that stay
};

// In the order of writing, methanol last. Both lists must be defined ahead of mixErrors, which
// copies them while the objects of this file are initialized in the order of their definitions.
const std::vector<F> methanolQuantities = {F::ProzentMethanol, F::MengeOel, F::MengeNitro,
                                           F::MengeZusatz, F::MengeMethanol};
const std::vector<F> gasolineQuantities = {F::MengeBenzin, F::MengeOelBenzin};

// clang-format off
const MixErrorCase mixErrors[] = {
    {"methanol: a blank share is not empty", Fuel::Methanol, F::ProzentNitro, " ",
     "' ' ist kein gültiger Gleitkommawert.", {}},
    {"methanol: total beyond single precision", Fuel::Methanol, F::MengeGesamtMethanol, "1e39",
     "Gleitkommaüberlauf.", {}},
    {"methanol: bad price text leaves share and quantities", Fuel::Methanol, F::PreisOel, "1.000",
     "'1.000' ist kein gültiger Gleitkommawert.", methanolQuantities},
    {"methanol: price of a quantity beyond single precision", Fuel::Methanol, F::PreisMethanol, "1e39",
     "Gleitkommaüberlauf.", methanolQuantities},
    {"gasoline: ratio -1 divides by zero before any write", Fuel::Benzin, F::Mischung, "-1",
     "Gleitkommadivision durch Null.", {}},
    {"gasoline: total beyond single precision", Fuel::Benzin, F::MengeGesamtBenzin,
     "1000000000000000000000000000000000000000", "Gleitkommaüberlauf.", {}},
    {"gasoline: ratio beyond single precision", Fuel::Benzin, F::Mischung, "1e39",
     "Gleitkommaüberlauf.", {}},
    {"gasoline: bad price text leaves the quantities", Fuel::Benzin, F::PreisLiterBenzin, "x",
     "'x' ist kein gültiger Gleitkommawert.", gasolineQuantities},
};
// clang-format on

TEST(FuelMixErrors, EndTheComputationWithItsPartialWrites) {
    for (const MixErrorCase& row : mixErrors) {
        SCOPED_TRACE(row.name);
        // A fresh example for each row, so that the partial writes of one row do not show up in
        // the next.
        auto texts = row.fuel == Fuel::Methanol ? methanolTexts() : gasolineTexts();
        texts.put(row.field, row.text);
        EXPECT_EQ(boxTextOf([&] { computeFuelMix(texts, row.fuel, ','); }), row.box);
        EXPECT_EQ(texts.writtenIds(), row.written);
    }
}

// The divisor is ratio + 1 = 0 in both cases, but 0 / 0 is an invalid operation, while 5 / 0 in
// the table above is a division by zero. The two have different messages.
TEST(FuelMixErrors, RatioMinusOneWithTotalZeroIsInvalid) {
    auto texts = gasolineTexts();
    texts.put(F::MengeGesamtBenzin, "0");
    texts.put(F::Mischung, "-1");
    EXPECT_EQ(boxTextOf([&] { computeFuelMix(texts, Fuel::Benzin, ','); }),
              "Ungültige Gleitkommaoperation.");
    EXPECT_TRUE(texts.writes.empty());
}

TEST(FuelMixErrors, BadPriceLeavesOldPricesAndTotal) {
    auto texts = methanolTexts();
    texts.put(F::PreisMengeOel, "alt");
    texts.put(F::Gesamtpreis, "Gesamtpreis: 1,00");
    // The point is not accepted while the separator is a comma. This is the last of the four price
    // inputs, and still the earlier price of the oil keeps "alt": the price inputs are converted
    // before the first price is written.
    texts.put(F::PreisZusatz, "2.0");
    boxTextOf([&] { computeFuelMix(texts, Fuel::Methanol, ','); });
    EXPECT_EQ(texts.get(F::MengeMethanol), "3,5");
    EXPECT_EQ(texts.get(F::PreisMengeOel), "alt");
    EXPECT_EQ(texts.get(F::Gesamtpreis), "Gesamtpreis: 1,00");
}

// The window's view: writing a new text into a gasoline quantity field runs
// the mix again at once, as an event of its own whose error the box shows.
class WindowTexts : public RecordingTexts<F> {
public:
    // Overrides the call through which computeFuelMix writes, so a nested pass runs in the middle
    // of the outer one, between two of its writes. The nested pass is fixed to gasoline and the
    // comma, so tests with this class must use both.
    void set(F id, const std::string& text) override {
        // Must be compared before the new text is stored; afterwards the two would be equal and no
        // nested pass would start.
        const bool changed = get(id) != text;
        RecordingTexts<F>::set(id, text);
        // This ends the recursion. The text is already stored, so a nested pass that arrives at
        // the same quantity finds it unchanged and goes no deeper.
        if (changed && (id == F::MengeBenzin || id == F::MengeOelBenzin)) {
            ++depth;
            maxDepth = std::max(maxDepth, depth);
            // boxTextOf turns an error of the nested pass into a text, so the error does not end
            // the outer pass, which goes on with its next write.
            const std::string box = boxTextOf([this] { computeFuelMix(*this, Fuel::Benzin, ','); });
            if (!box.empty()) {
                boxes.push_back(box);
            }
            --depth;
        }
    }
    // Counts the passes started from set(); the outer one, called by the test itself, is not
    // included.
    int depth = 0;
    int maxDepth = 0;
    std::vector<std::string> boxes;
};

// The outer pass changes the gasoline to "4,9", which starts pass 1. That finds "4,9" in place and
// changes the oil to "0,1", which starts pass 2. Pass 2 finds both unchanged and writes the prices
// and the total; pass 1 and the outer pass then write the same texts again.
TEST(FuelMixNested, EndsInTheStateOfOnePass) {
    WindowTexts window;
    fill(window, gasolineInputs, {"5", "50", "1,50", "10,00"});
    computeFuelMix(window, Fuel::Benzin, ',');
    EXPECT_EQ(read(window, gasolineOutputs),
              (std::array<std::string, 5>{"4,9", "0,1", "7,35", "1,00", "Gesamtpreis: 8,35"}));
    EXPECT_EQ(window.maxDepth, 2); // one nested pass per changed quantity, none beyond
    EXPECT_TRUE(window.boxes.empty());
}

TEST(FuelMixNested, EachNestedPassReportsABadPriceAndTheOuterFailsToo) {
    WindowTexts window;
    fill(window, gasolineInputs, {"5", "50", "1,50", "x"});
    const std::string outer = boxTextOf([&] { computeFuelMix(window, Fuel::Benzin, ','); });
    EXPECT_EQ(outer, "'x' ist kein gültiger Gleitkommawert.");
    // Two entries for three failures: the inner pass fails first, then the one around it, and both
    // are recorded by set(). The error of the outer pass goes to the test's own boxTextOf instead.
    EXPECT_EQ(window.boxes, (std::vector<std::string>{"'x' ist kein gültiger Gleitkommawert.",
                                                      "'x' ist kein gültiger Gleitkommawert."}));
    EXPECT_EQ(window.get(F::MengeBenzin), "4,9");
    EXPECT_EQ(window.get(F::MengeOelBenzin), "0,1");
    // No pass gets beyond the bad price, so the label keeps its empty start text, while the
    // quantities written before the prices are read stay.
    EXPECT_EQ(window.get(F::Gesamtpreis), "");
}

} // namespace
} // namespace trelvino::calc
