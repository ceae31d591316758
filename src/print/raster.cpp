// ZeichnenRaster: cell corners in 32-bit arithmetic, so that wide blocks
// reach beyond the 16-bit range of their origin without wrapping.
#include "print/raster.h"

#include <array>

namespace trelvino::print {

// Draws a grid of separate cells, row by row, with (x, y) as its top-left corner and y growing
// upwards. Zero rows or columns draw nothing.
void ZeichnenRaster(Canvas& canvas, std::int16_t x, std::int16_t y, std::uint8_t columns,
                    std::uint8_t rows, std::uint16_t columnWidth, std::uint16_t rowHeight,
                    bool filled) {
    const std::int32_t width = columnWidth;
    const std::int32_t height = rowHeight;
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < columns; ++c) {
            // With x 100 and width 200, column 2 spans 500 to 700; column 3 starts at 700, so
            // neighbours share their edge.
            const std::int32_t left = x + c * width;
            const std::int32_t right = left + width;
            const std::int32_t top = y - r * height;
            const std::int32_t bottom = top - height;
            const std::array<Point, 5> outline{Point{left, top}, Point{right, top},
                                               Point{right, bottom}, Point{left, bottom},
                                               Point{left, top}};
            // A polygon closes itself and needs four corners; the polyline needs the first one
            // repeated to draw the left side.
            if (filled)
                canvas.drawPolygon(std::span(outline).first(4));
            else
                canvas.drawPolyline(outline);
        }
    }
}

} // namespace trelvino::print
