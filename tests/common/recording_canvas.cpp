// The recording canvas of the printed page's tests.
#include "recording_canvas.h"

#include <cstdio>

namespace trelvino::test {

using namespace print;

namespace {

// Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. "Öl" has
// three bytes but counts as 2; counting bytes would make umlauts twice as wide.
int characters(std::string_view utf8) {
    int count = 0;
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80)
            ++count;
    return count;
}

// Appended piece by piece: GCC 12 at -O3 sees an overlap that is not there
// in "\"" + std::string(text) (-Wrestrict).
std::string quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    out += '"';
    return out;
}

// Each point ends with a blank, so callers append "pen" directly. An empty span gives an empty
// text.
std::string points(std::span<const Point> ps) {
    std::string out;
    for (Point p : ps)
        out += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    return out;
}

} // namespace

std::string hex(Colour colour) {
    // Six digits and the terminating zero take seven bytes. Padding to two digits keeps the
    // components apart: 1, 2, 3 becomes "010203".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", colour.red, colour.green, colour.blue);
    return buffer;
}

int RecordingCanvas::fakeWidth(std::string_view text, int height, bool italic) {
    // The halving is an integer division, so a height of 7 gives 3 per character. "Öl" at height
    // 40 is 2 * 20 = 40 upright and 41 in italics.
    return characters(text) * (height / 2) + (italic ? 1 : 0);
}

// Like the other setters, this keeps the state for later drawing and logs to calls alone, even
// when the value stays the same.
void RecordingCanvas::setFontName(std::string_view name) {
    fontName_ = name;
    calls.push_back("font " + fontName_);
}

void RecordingCanvas::setFontHeight(int height) {
    fontHeight_ = height;
    calls.push_back("height " + std::to_string(height));
}

void RecordingCanvas::setFontItalic(bool italic) {
    italic_ = italic;
    calls.push_back(italic ? "italic" : "regular");
}

void RecordingCanvas::setFontColour(Colour colour) {
    fontColour_ = colour;
    calls.push_back("font colour " + hex(colour));
}

void RecordingCanvas::setBrushColour(Colour colour) {
    brush_ = colour;
    calls.push_back("brush " + hex(colour));
}

void RecordingCanvas::setPenWidth(int width) {
    penWidth_ = width;
    calls.push_back("pen " + std::to_string(width));
}

void RecordingCanvas::setTextBackgroundOpaque(bool opaque) {
    opaque_ = opaque;
    calls.push_back(opaque ? "background opaque" : "background transparent");
}

// Measures with the height and style set at this moment, so a font change after measuring does not
// alter the logged width.
int RecordingCanvas::textWidth(std::string_view text) {
    const int width = fakeWidth(text, fontHeight_, italic_);
    calls.push_back("measure " + quoted(text) + " = " + std::to_string(width));
    return width;
}

void RecordingCanvas::drawText(Point topLeft, std::string_view text) {
    // The state is copied into the text now, so later setters leave the entry as it is. The brush
    // appears only with an opaque background, where it matters.
    std::string op = "text " + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y) + " " +
                     quoted(text) + " " + fontName_ + " " + std::to_string(fontHeight_) +
                     (italic_ ? " italic " : " regular ") + hex(fontColour_) +
                     (opaque_ ? " opaque " + hex(brush_) : std::string(" transparent"));
    calls.push_back(op);
    draws.push_back(op);
}

void RecordingCanvas::drawPolygon(std::span<const Point> corners) {
    std::string op =
        "polygon " + points(corners) + "pen " + std::to_string(penWidth_) + " brush " + hex(brush_);
    calls.push_back(op);
    draws.push_back(op);
}

void RecordingCanvas::drawPolyline(std::span<const Point> ps) {
    // An open line has no filling, so no brush is recorded, unlike for the polygon.
    std::string op = "polyline " + points(ps) + "pen " + std::to_string(penWidth_);
    calls.push_back(op);
    draws.push_back(op);
}

} // namespace trelvino::test
