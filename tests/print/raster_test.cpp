// ZeichnenRaster: cell order, corners, fill, and the extremes of its
// parameter widths.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "case_name.h"
#include "print/raster.h"
#include "recording_canvas.h"

namespace trelvino::print {
namespace {

using test::RecordingCanvas;

// Runs ZeichnenRaster against a RecordingCanvas and compares the recorded calls as text. Each
// RasterCase supplies the arguments plus the number of cells and the first and last one, which
// RasterTest checks. A separate test compares the whole sequence of a 2 by 2 grid, because the
// first and last cells are the same whether drawing goes by rows or by columns.
struct RasterCase {
    const char* name;
    std::int16_t x, y;
    std::uint8_t columns, rows;
    std::uint16_t columnWidth, rowHeight;
    bool filled;
    std::size_t count; // cells drawn
    std::string first; // first cell, "" when nothing is drawn
    std::string last;  // last cell
};

void PrintTo(const RasterCase& c, std::ostream* os) {
    *os << c.name;
}

class RasterTest : public ::testing::TestWithParam<RasterCase> {};

TEST_P(RasterTest, DrawsTheCellsRowByRow) {
    const RasterCase& c = GetParam();
    RecordingCanvas canvas;
    canvas.setPenWidth(1);
    canvas.setBrushColour(lightGrey);
    // Drops whatever the setup recorded, so that calls holds just what ZeichnenRaster does and can
    // be compared with draws.
    canvas.calls.clear();

    ZeichnenRaster(canvas, c.x, c.y, c.columns, c.rows, c.columnWidth, c.rowHeight, c.filled);

    EXPECT_EQ(canvas.calls, canvas.draws) << "draws with the current pen and brush only";
    // This has to be an ASSERT: with no cells drawn where some were expected, the test must stop
    // before front() and back() touch an empty vector.
    ASSERT_EQ(canvas.draws.size(), c.count);
    if (c.count == 0)
        return;
    EXPECT_EQ(canvas.draws.front(), c.first);
    EXPECT_EQ(canvas.draws.back(), c.last);
}

// The far cells follow from 254 steps past the first: 254 * 60 puts the last of 255 rows at
// -15240, and 32767 + 254 * 65535 gives 16678657. Such sums need coordinates wider than the 16-bit
// parameters.
INSTANTIATE_TEST_SUITE_P(
    Cells, RasterTest,
    ::testing::Values(
        RasterCase{"no rows, nothing", 530, -410, 3, 0, 230, 60, true, 0, "", ""},
        RasterCase{"no columns, nothing", 530, -410, 0, 5, 230, 60, false, 0, "", ""},
        RasterCase{"filled cell is a polygon", 530, -410, 1, 1, 300, 60, true, 1,
                   "polygon 530,-410 830,-410 830,-470 530,-470 pen 1 brush F0F0F0",
                   "polygon 530,-410 830,-410 830,-470 530,-470 pen 1 brush F0F0F0"},
        RasterCase{"open cell is a closed polyline", 830, -350, 1, 1, 690, 60, false, 1,
                   "polyline 830,-350 1520,-350 1520,-410 830,-410 830,-350 pen 1",
                   "polyline 830,-350 1520,-350 1520,-410 830,-410 830,-350 pen 1"},
        RasterCase{"255 rows go down", 0, 0, 1, 255, 10, 60, true, 255,
                   "polygon 0,0 10,0 10,-60 0,-60 pen 1 brush F0F0F0",
                   "polygon 0,-15240 10,-15240 10,-15300 0,-15300 pen 1 brush F0F0F0"},
        RasterCase{"wide cells leave the 16-bit range", 32767, -10, 255, 1, 65535, 1, false, 255,
                   "polyline 32767,-10 98302,-10 98302,-11 32767,-11 32767,-10 pen 1",
                   "polyline 16678657,-10 16744192,-10 16744192,-11 16678657,-11 "
                   "16678657,-10 pen 1"},
        RasterCase{"tall cells below the lowest 16-bit y", -32768, -32768, 1, 255, 1, 65535, true,
                   255,
                   "polygon -32768,-32768 -32767,-32768 -32767,-98303 -32768,-98303 "
                   "pen 1 brush F0F0F0",
                   "polygon -32768,-16678658 -32767,-16678658 -32767,-16744193 "
                   "-32768,-16744193 pen 1 brush F0F0F0"}),
    trelvino::test::CaseName());

// From 100,-200 with cells of 50 by 20, x moves on to 150 before y falls to -220.
TEST(RasterOrder, GoesAlongEachRowBeforeTheNext) {
    RecordingCanvas canvas;
    canvas.setPenWidth(1);
    ZeichnenRaster(canvas, 100, -200, 2, 2, 50, 20, false);
    const std::vector<std::string> expected{
        "polyline 100,-200 150,-200 150,-220 100,-220 100,-200 pen 1",
        "polyline 150,-200 200,-200 200,-220 150,-220 150,-200 pen 1",
        "polyline 100,-220 150,-220 150,-240 100,-240 100,-220 pen 1",
        "polyline 150,-220 200,-220 200,-240 150,-240 150,-220 pen 1",
    };
    EXPECT_EQ(canvas.draws, expected);
}

} // namespace
} // namespace trelvino::print
