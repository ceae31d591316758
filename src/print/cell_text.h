// A text set into a table cell of fixed width without losing a character:
// in the cell's own type when it fits, else in a smaller type down to a
// readable floor, else on two lines.
#pragma once

#include <string>
#include <vector>

#include "print/canvas.h"

namespace trelvino::print {

// The smallest type a cell text is set in on one line, and the type of its
// two lines: a character cell of 2.8 mm (about 7 pt), still readable on
// paper at arm's length.
inline constexpr int readableFloor = 28;
// Only a text too long for two lines at the floor goes smaller still, its
// two lines down to this height; a text too long for that as well ends its
// second line with "…".
inline constexpr int smallestHeight = 16;

struct CellLine {
    int height; // character cell height, page units
    std::string text;
};

// The lines the text is set in within `width`, measured in the canvas's
// current font (its height is `height`, the cell's own type): one line in
// the largest type from `height` down to readableFloor that fits; else two
// lines broken at the last blank or hyphen that lets both fit (or, when
// none does, after the last character that fits), at the largest height
// from readableFloor down to smallestHeight at which they fit. The canvas's
// font height is left changed when a smaller type was tried.
std::vector<CellLine> fitCellText(Canvas& canvas, const std::string& text, int width, int height);

} // namespace trelvino::print
