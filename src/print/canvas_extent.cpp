// The extent of a drawing, the scale to fit it, and texts cut to a width.
#include "print/canvas_extent.h"

#include <algorithm>

namespace trelvino::print {

void ExtentCanvas::setFontHeight(int height) {
    fontHeight_ = height;
    measure_.setFontHeight(height);
}

void ExtentCanvas::reach(double x, double y) {
    right_ = std::max(right_, x);
    bottom_ = std::min(bottom_, y);
}

void ExtentCanvas::drawText(Point topLeft, std::string_view text) {
    reach(topLeft.x + measure_.textWidth(text), topLeft.y - fontHeight_);
}

void ExtentCanvas::drawPolygon(std::span<const Point> corners) {
    drawPolyline(corners);
}

void ExtentCanvas::drawPolyline(std::span<const Point> points) {
    const double half = penWidth_ / 2.0;
    for (Point p : points)
        reach(p.x + half, p.y - half);
}

double fitScale(double right, double bottom, double printableWidth, double printableHeight) {
    double scale = 1;
    if (right > printableWidth && right > 0)
        scale = std::min(scale, printableWidth / right);
    if (-bottom > printableHeight && bottom < 0)
        scale = std::min(scale, printableHeight / -bottom);
    return std::max(scale, 0.0);
}

std::string elided(Canvas& canvas, const std::string& text, int width) {
    if (canvas.textWidth(text) <= width)
        return text;
    static constexpr std::string_view ellipsis = "…";
    std::string cut = text;
    while (!cut.empty()) {
        // Drop the last UTF-8 character: its continuation bytes, then its
        // first byte; blanks before it go too.
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80)
            cut.pop_back();
        if (!cut.empty())
            cut.pop_back();
        while (!cut.empty() && cut.back() == ' ')
            cut.pop_back();
        if (canvas.textWidth(cut + std::string(ellipsis)) <= width)
            break;
    }
    return cut + std::string(ellipsis);
}

} // namespace trelvino::print
