// The page on paper smaller than the table: how far the drawing reaches,
// the factor that shrinks it into the printable area (never enlarging),
// and the additive's name set whole inside its column. Fake widths as in
// mix_table_test: 20 units a character at height 40, italic 1 more.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_name.h"
#include "print/canvas_extent.h"
#include "print/mix_table.h"
#include "recording_canvas.h"
#include "sample_texts.h"

namespace trelvino::print {
namespace {

using test::RecordingCanvas;

// The right frame at 1520 and the lowest row's frame, each with half of
// the 3-unit pen: the table's true edge.
TEST(PageExtent, TheTableReachesItsFramesOuterEdges) {
    const struct {
        const char* nitro;
        const char* additive;
        double bottom;
    } cases[] = {{"0", "0", -591.5}, {"10", "0", -651.5}, {"10", "2", -711.5}};
    for (const auto& c : cases) {
        RecordingCanvas recording;
        ExtentCanvas extent(recording);
        drawMixTable(extent, test::methanolTexts(c.nitro, c.additive), ',');
        EXPECT_DOUBLE_EQ(extent.right(), 1521.5) << c.nitro << "/" << c.additive;
        EXPECT_DOUBLE_EQ(extent.bottom(), c.bottom) << c.nitro << "/" << c.additive;
        EXPECT_TRUE(recording.draws.empty()) << "measuring draws nothing";
    }
}

TEST(PageExtent, ShrinksToTheNarrowerSideAndNeverEnlarges) {
    const struct {
        const char* paper;
        double width; // printable area, page units
        double height;
        double scale;
    } cases[] = {
        {"A4 with 10 mm margins", 1900, 2770, 1},
        {"Letter", 2159, 2794, 1},
        {"exactly as wide as the table", 1521.5, 800, 1},
        {"A5 portrait, 4 mm margins", 1400, 2020, 1400 / 1521.5},
        {"DL envelope, 5 mm margins", 1000, 2100, 1000 / 1521.5},
        {"a strip lower than the table", 3000, 500, 500 / 711.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fitScale(1521.5, -711.5, c.width, c.height), c.scale) << c.paper;
}

// The additive's name in its label cell (row 3: cell from -590 to -650,
// 270 units of room from x 550): in the table's type when it fits, else
// smaller down to the floor, else on two lines, centred in the cell.
struct NameCase {
    const char* name;
    std::string additive;
    std::vector<std::string> label; // as drawn
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

std::string italicText(int y, const std::string& text, int height) {
    return "text 550," + std::to_string(y) + " \"" + text + "\" Arial " + std::to_string(height) +
           " italic 000000 transparent";
}

class AdditiveName : public ::testing::TestWithParam<NameCase> {};

TEST_P(AdditiveName, IsPrintedWholeInsideItsCell) {
    const NameCase& c = GetParam();
    MixTableTexts texts = test::methanolTexts("0", "2");
    texts.edtZusatz = c.additive;
    RecordingCanvas canvas;
    drawMixTable(canvas, texts, ',');
    std::vector<std::string> label;
    for (const std::string& draw : canvas.draws)
        if (draw.starts_with("text 550,-59") || draw.starts_with("text 550,-6"))
            label.push_back(draw);
    EXPECT_EQ(label, c.label);
    // The row's values keep the table's type.
    EXPECT_EQ(canvas.draws.back(), "text 1370,-600 \"2,00\" Arial 40 regular 000000 transparent");
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdditiveName,
    ::testing::Values(
        NameCase{
            "fits in the table's type", "Rizinusöl-Spe", {italicText(-600, "Rizinusöl-Spe", 40)}},
        // 19 characters are 14 units each at 29 and 28, 15 at 30.
        NameCase{"one line in the largest smaller type that fits",
                 "Aerosynth 3 Rizinus",
                 {italicText(-605, "Aerosynth 3 Rizinus", 29)}},
        NameCase{"two lines at the floor broken at a blank",
                 "Aerosynth 3 Rizinusöl",
                 {italicText(-592, "Aerosynth 3", 28), italicText(-620, "Rizinusöl", 28)}},
        NameCase{"a hyphen stays on the first line",
                 "Rizinusöl-Spezial-XYZ-Mix",
                 {italicText(-592, "Rizinusöl-Spezial-", 28), italicText(-620, "XYZ-Mix", 28)}},
        NameCase{"one long word breaks after the last character that fits",
                 "Rizinusölspezialmischung",
                 {italicText(-592, "Rizinusölspezialmis", 28), italicText(-620, "chung", 28)}},
        NameCase{"two lines below the floor only when the floor cannot hold them",
                 "Aerosynth Rizinusöl Zweitakt-Spezial2025",
                 {italicText(-593, "Aerosynth Rizinusöl", 27),
                  italicText(-620, "Zweitakt-Spezial2025", 27)}},
        NameCase{"beyond two lines of the smallest type the second line is cut",
                 "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ",
                 {italicText(-604, "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABC", 16),
                  italicText(-620, "DEFGHIJABCDEFGHIJABCDEFGHIJABCDE…", 16)}}),
    test::CaseName());

} // namespace
} // namespace trelvino::print
