// ZeichnenRaster: a block of equal rectangular cells, the grid of the
// printed table.
#pragma once

#include <cstdint>

#include "print/canvas.h"

namespace trelvino::print {

// Draws rows x columns cells with the canvas's current pen and brush, the
// block's top-left corner at (x, y), rows going down. Filled cells are
// polygons (brush inside, pen outline); unfilled ones closed polylines.
// Nothing is drawn when rows or columns is 0.
void ZeichnenRaster(Canvas& canvas, std::int16_t x, std::int16_t y, std::uint8_t columns,
                    std::uint8_t rows, std::uint16_t columnWidth, std::uint16_t rowHeight,
                    bool filled);

} // namespace trelvino::print
