// The drawing surface the printout draws on, in tenths of a millimetre:
// origin at the top-left corner of the printable area, x to the right,
// y upwards (so the page lies at negative y).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace trelvino::print {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour lightGrey{240, 240, 240};

// The pen is black and solid throughout; only its width varies.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setFontName(std::string_view name) = 0;
    // Height of the character cell (ascent plus descent) in page units.
    virtual void setFontHeight(int height) = 0;
    virtual void setFontItalic(bool italic) = 0;
    virtual void setFontColour(Colour colour) = 0;
    virtual void setBrushColour(Colour colour) = 0;
    virtual void setPenWidth(int width) = 0;
    // Opaque: a text first fills its character cells with the brush colour.
    virtual void setTextBackgroundOpaque(bool opaque) = 0;

    // Advance width of a UTF-8 text in the current font, in page units.
    virtual int textWidth(std::string_view text) = 0;
    // Draws a UTF-8 text whose character cell has its top-left corner at
    // topLeft.
    virtual void drawText(Point topLeft, std::string_view text) = 0;
    // A closed polygon: inside with the brush, outline with the pen.
    virtual void drawPolygon(std::span<const Point> corners) = 0;
    // An open line through the points, with the pen alone.
    virtual void drawPolyline(std::span<const Point> points) = 0;
};

} // namespace trelvino::print
