// A canvas that passes everything on to another one and keeps a trace of
// where each text and shape went, so that a printed page can be checked
// against what was asked of it.
#pragma once

#include <string>
#include <vector>

#include "print/canvas.h"

namespace trelvino::test {

using print::Canvas;
using print::Colour;
using print::Point;

struct PlacedText {
    Point topLeft;
    int width = 0;  // as measured in the font it was drawn in
    int height = 0; // the font's cell height
    bool italic = false;
    std::string text;
};

struct PlacedShape {
    bool filled = false; // a polygon; otherwise a polyline
    std::vector<Point> points;
    int penWidth = 0;
    Colour brush;
};

struct PageTrace {
    std::vector<PlacedText> texts;
    std::vector<PlacedShape> shapes;
};

class TracingCanvas : public Canvas {
public:
    TracingCanvas(Canvas& inner, PageTrace& trace) : inner_(inner), trace_(trace) {}

    void setFontName(std::string_view name) override;
    void setFontHeight(int height) override;
    void setFontItalic(bool italic) override;
    void setFontColour(Colour colour) override;
    void setBrushColour(Colour colour) override;
    void setPenWidth(int width) override;
    void setTextBackgroundOpaque(bool opaque) override;
    int textWidth(std::string_view text) override;
    void drawText(Point topLeft, std::string_view text) override;
    void drawPolygon(std::span<const Point> corners) override;
    void drawPolyline(std::span<const Point> points) override;

private:
    Canvas& inner_;
    PageTrace& trace_;
    int height_ = 0;
    bool italic_ = false;
    Colour brush_;
    int penWidth_ = 0;
};

} // namespace trelvino::test
