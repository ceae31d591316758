// A canvas that records what is drawn on it, for tests of the printed
// layout. Text widths are made up: each character is half the font height
// wide, and an italic text one unit wider than an upright one, so that a
// width measured in the wrong font shows in the positions.
#pragma once

#include <string>
#include <vector>

#include "print/canvas.h"

namespace trelvino::test {

class RecordingCanvas : public print::Canvas {
public:
    // Every call in order, e.g. "pen 3", "measure \"Öl\" = 41".
    std::vector<std::string> calls;
    // Only the drawing calls, each with the state it was drawn in:
    //   text 550,-420 "Öl" Arial 40 italic 000000 transparent
    //   polygon 530,-410 830,-410 830,-470 530,-470 pen 1 brush F0F0F0
    //   polyline 830,-410 1060,-410 1060,-470 830,-470 830,-410 pen 3
    std::vector<std::string> draws;

    // The fake width of a text in a font of the given height and style.
    static int fakeWidth(std::string_view text, int height, bool italic);

    void setFontName(std::string_view name) override;
    void setFontHeight(int height) override;
    void setFontItalic(bool italic) override;
    void setFontColour(print::Colour colour) override;
    void setBrushColour(print::Colour colour) override;
    void setPenWidth(int width) override;
    void setTextBackgroundOpaque(bool opaque) override;
    int textWidth(std::string_view text) override;
    void drawText(print::Point topLeft, std::string_view text) override;
    void drawPolygon(std::span<const print::Point> corners) override;
    void drawPolyline(std::span<const print::Point> points) override;

private:
    // Deliberately odd starting state: the printout must set what it uses.
    std::string fontName_ = "Courier";
    int fontHeight_ = 7;
    bool italic_ = false;
    print::Colour fontColour_{1, 2, 3};
    print::Colour brush_{4, 5, 6};
    int penWidth_ = 9;
    bool opaque_ = false;
};

// "F0F0F0" for light grey.
std::string hex(print::Colour colour);

} // namespace trelvino::test
