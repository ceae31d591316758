// Number texts measured from their characters' and neighbour pairs'
// advances, learnt as they first occur.
#include "platform/number_widths.h"

#include <cmath>
#include <limits>
#include <vector>

namespace trelvino::platform {

namespace {

// The characters of a number text, in the order of the tables.
constexpr char16_t letters[] = u"0123456789+-.,E m";

int letterOf(char16_t c) {
    for (int i = 0; letters[i] != 0; ++i)
        if (letters[i] == c)
            return i;
    return -1;
}

constexpr double unknown = std::numeric_limits<double>::quiet_NaN();

} // namespace

NumberWidths::NumberWidths(const QFont& font) : font_(font), metrics_(font) {
    static_assert(std::size(letters) - 1 == letterCount);
    advances_.fill(unknown);
    kerning_.fill(unknown);
}

std::optional<double> NumberWidths::width(const QString& text) {
    double sum = 0;
    int previous = -1;
    for (const QChar c : text) {
        const int letter = letterOf(c.unicode());
        if (letter < 0)
            return std::nullopt;
        sum += letterAdvance(letter);
        if (previous >= 0)
            sum += kerning(previous, letter);
        previous = letter;
    }
    return sum;
}

int NumberWidths::advance(const QString& text) {
    const std::optional<double> sum = width(text);
    if (!sum)
        return QFontMetrics(font_).horizontalAdvance(text);
    // As the layout rounds its fixed-point width: halves up.
    return static_cast<int>(std::floor(*sum + 0.5));
}

std::optional<QSize> NumberWidths::captionSize(const QString& text) {
    const std::optional<double> sum = text.isEmpty() ? std::nullopt : width(text);
    if (!sum)
        return std::nullopt;
    if (lineHeight_ < 0)
        lineHeight_ =
            QFontMetrics(font_).boundingRect(0, 0, 2000, 2000, 0, QStringLiteral("0")).height();
    return QSize(static_cast<int>(std::ceil(*sum)), lineHeight_);
}

// Both measured as laid-out texts, so that whatever the layout does to a
// glyph's advance (kerning, rounding to whole pixels) is in them.
double NumberWidths::letterAdvance(int letter) {
    double& advance = advances_[static_cast<std::size_t>(letter)];
    if (std::isnan(advance))
        advance = metrics_.horizontalAdvance(QString(QChar(letters[letter])));
    return advance;
}

double NumberWidths::kerning(int first, int second) {
    double& kern = kerning_[static_cast<std::size_t>(first * letterCount + second)];
    if (std::isnan(kern)) {
        const QString pair = QString(QChar(letters[first])) + QChar(letters[second]);
        kern = metrics_.horizontalAdvance(pair) - letterAdvance(first) - letterAdvance(second);
    }
    return kern;
}

std::shared_ptr<NumberWidths> NumberWidths::of(const QFont& font) {
    // Kept to the end of the process, never destroyed: a font must not
    // outlive the application object.
    static auto* known = new std::vector<std::shared_ptr<NumberWidths>>;
    for (const auto& widths : *known)
        if (widths->font_ == font)
            return widths;
    known->push_back(std::make_shared<NumberWidths>(font));
    return known->back();
}

} // namespace trelvino::platform
