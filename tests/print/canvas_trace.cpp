// The tracing canvas: forwards every call, notes texts and shapes.
#include "canvas_trace.h"

namespace trelvino::test {

// Each call goes on unchanged to the inner canvas. The setters for height, italics, brush and pen
// also keep their value, and the drawing calls attach those values to what they note, so an entry
// shows the state at the moment of drawing.
void TracingCanvas::setFontName(std::string_view name) {
    inner_.setFontName(name);
}

void TracingCanvas::setFontHeight(int height) {
    height_ = height;
    inner_.setFontHeight(height);
}

void TracingCanvas::setFontItalic(bool italic) {
    italic_ = italic;
    inner_.setFontItalic(italic);
}

void TracingCanvas::setFontColour(Colour colour) {
    inner_.setFontColour(colour);
}

void TracingCanvas::setBrushColour(Colour colour) {
    brush_ = colour;
    inner_.setBrushColour(colour);
}

void TracingCanvas::setPenWidth(int width) {
    penWidth_ = width;
    inner_.setPenWidth(width);
}

void TracingCanvas::setTextBackgroundOpaque(bool opaque) {
    inner_.setTextBackgroundOpaque(opaque);
}

int TracingCanvas::textWidth(std::string_view text) {
    return inner_.textWidth(text);
}

void TracingCanvas::drawText(Point topLeft, std::string_view text) {
    // Measured by the inner canvas, which holds the font now in force.
    const int width = inner_.textWidth(text);
    inner_.drawText(topLeft, text);
    trace_.texts.push_back({topLeft, width, height_, italic_, std::string(text)});
}

void TracingCanvas::drawPolygon(std::span<const Point> corners) {
    inner_.drawPolygon(corners);
    // The corners are copied because a span does not own its points, and the trace outlives the
    // call.
    trace_.shapes.push_back({true, {corners.begin(), corners.end()}, penWidth_, brush_});
}

void TracingCanvas::drawPolyline(std::span<const Point> points) {
    inner_.drawPolyline(points);
    trace_.shapes.push_back({false, {points.begin(), points.end()}, penWidth_, brush_});
}

} // namespace trelvino::test
