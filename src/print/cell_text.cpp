// Fitting a cell text: smaller type, then two lines.
#include "print/cell_text.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "print/canvas_extent.h"

namespace trelvino::print {

namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

using TwoLines = std::pair<std::string, std::string>;

// The text broken after byte `at` (the blank there dropped).
TwoLines brokenAt(const std::string& text, std::size_t at) {
    return {trimmed(std::string_view(text).substr(0, at)),
            trimmed(std::string_view(text).substr(at))};
}

// The longest first line that fits, broken where `breakable` allows; its
// second line must fit as well.
template <typename Breakable>
std::optional<TwoLines> split(Canvas& canvas, const std::string& text, int width,
                              Breakable breakable) {
    for (std::size_t at = text.size(); at > 0; --at) {
        if (!breakable(at))
            continue;
        TwoLines lines = brokenAt(text, at);
        if (lines.first.empty() || canvas.textWidth(lines.first) > width)
            continue;
        // Every earlier break only lengthens the second line.
        if (canvas.textWidth(lines.second) > width)
            return std::nullopt;
        return lines;
    }
    return std::nullopt;
}

std::optional<TwoLines> twoLines(Canvas& canvas, const std::string& text, int width) {
    // After a blank (which goes) or a hyphen (which stays), not at the end.
    const auto atWord = [&](std::size_t at) {
        return at < text.size() && (text[at] == ' ' || text[at - 1] == '-');
    };
    if (auto lines = split(canvas, text, width, atWord))
        return lines;
    // A word longer than the line: after any whole character.
    const auto atCharacter = [&](std::size_t at) {
        return at < text.size() && !isContinuation(text[at]);
    };
    return split(canvas, text, width, atCharacter);
}

} // namespace

std::vector<CellLine> fitCellText(Canvas& canvas, const std::string& text, int width, int height) {
    if (canvas.textWidth(text) <= width)
        return {{height, text}};
    for (int smaller = height - 1; smaller >= readableFloor; --smaller) {
        canvas.setFontHeight(smaller);
        if (canvas.textWidth(text) <= width)
            return {{smaller, text}};
    }
    for (int smaller = std::min(height, readableFloor); smaller >= smallestHeight; --smaller) {
        canvas.setFontHeight(smaller);
        if (auto lines = twoLines(canvas, text, width))
            return {{smaller, lines->first}, {smaller, lines->second}};
    }
    // Longer than two lines can hold even in the smallest type.
    std::size_t at = text.size();
    while (at > 1) {
        do
            --at;
        while (at > 0 && isContinuation(text[at]));
        if (at > 0 && canvas.textWidth(trimmed(std::string_view(text).substr(0, at))) <= width)
            break;
    }
    const TwoLines lines = brokenAt(text, at);
    return {{smallestHeight, lines.first}, {smallestHeight, elided(canvas, lines.second, width)}};
}

} // namespace trelvino::print
