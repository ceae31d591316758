// The page on paper smaller than the table: how far the drawing reaches,
// the factor that shrinks it into the printable area (never enlarging),
// and the additive's name cut with "…" inside its column. Fake widths as in
// mix_table_test: 20 units a character at height 40, italic 1 more.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

TEST(AdditiveName, ALongNameIsCutWithAnEllipsisInsideItsColumn) {
    const struct {
        const char* name;
        const char* drawn;
    } cases[] = {
        {"Rizinusöl-Spe", "Rizinusöl-Spe"},         // 13 characters: 261 wide, fits
        {"Rizinusöl-Spezial-XY", "Rizinusöl-Sp…"},  // cut after a character, never inside
        {"Öl für Motoren mit 4T", "Öl für Motor…"}, // an umlaut is one character
        {"Zusatzmittel Rizinus", "Zusatzmittel…"},  // the blank before the cut goes too
    };
    for (const auto& c : cases) {
        MixTableTexts texts = test::methanolTexts("0", "2");
        texts.edtZusatz = c.name;
        RecordingCanvas canvas;
        drawMixTable(canvas, texts, ',');
        const std::string expected =
            "text 550,-600 \"" + std::string(c.drawn) + "\" Arial 40 italic 000000 transparent";
        EXPECT_NE(std::find(canvas.draws.begin(), canvas.draws.end(), expected), canvas.draws.end())
            << c.name;
        EXPECT_LE(550 + RecordingCanvas::fakeWidth(c.drawn, 40, true), 820) << c.name;
    }
}

} // namespace
} // namespace trelvino::print
