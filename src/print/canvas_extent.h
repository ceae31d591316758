// How far a page's drawing reaches from the origin, measured by drawing it
// on a canvas that draws nothing (text widths come from the real one), and
// the scale that makes it fit the printable area.
#pragma once

#include <string>

#include "print/canvas.h"

namespace trelvino::print {

class ExtentCanvas : public Canvas {
public:
    // Widths are measured on `measure`, which draws nothing meanwhile.
    explicit ExtentCanvas(Canvas& measure) : measure_(measure) {}

    // The right-most x and the lowest y reached (a line's half width
    // included), in page units; 0 while nothing was drawn.
    double right() const { return right_; }
    double bottom() const { return bottom_; }

    void setFontName(std::string_view name) override { measure_.setFontName(name); }
    void setFontHeight(int height) override;
    void setFontItalic(bool italic) override { measure_.setFontItalic(italic); }
    void setFontColour(Colour) override {}
    void setBrushColour(Colour) override {}
    void setPenWidth(int width) override { penWidth_ = width; }
    void setTextBackgroundOpaque(bool) override {}
    int textWidth(std::string_view text) override { return measure_.textWidth(text); }
    void drawText(Point topLeft, std::string_view text) override;
    void drawPolygon(std::span<const Point> corners) override;
    void drawPolyline(std::span<const Point> points) override;

private:
    void reach(double x, double y);

    Canvas& measure_;
    int fontHeight_ = 0;
    int penWidth_ = 1;
    double right_ = 0;
    double bottom_ = 0;
};

// The factor (at most 1) by which a drawing reaching to (right, bottom)
// must shrink, about the origin, to fit a printable area of the given
// width and height (page units).
double fitScale(double right, double bottom, double printableWidth, double printableHeight);

// The text as long as fits `width` in the canvas's current font: cut at
// a character and ended with "…" when the whole is wider.
std::string elided(Canvas& canvas, const std::string& text, int width);

} // namespace trelvino::print
