// The advance of a number text in one font without laying the text out
// again: a result field learns whether its text fits on every new result,
// an auto-sized result label takes its text's size, and shaping each
// result once more (the control lays it out itself as well) cost as much as
// the rest of the control's work.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace trelvino::platform {

// A number text (digits, signs, the separators and the exponent's E, and
// the unit " mm") is laid out character by character with each
// neighbour's kerning, so its advance is the sum of its characters'
// advances and of its neighbour pairs' kerning, each measured once, the
// first time it occurs, as the layout measures it. Any other text is laid
// out whole.
class NumberWidths {
public:
    explicit NumberWidths(const QFont& font);

    // The text's advance in whole pixels, as QFontMetrics::horizontalAdvance
    // gives it in this font.
    int advance(const QString& text);
    // The size of a one-line caption's bounding box, rounded outwards, as
    // QFontMetrics::boundingRect lays it out; none for a text that is no
    // number text.
    std::optional<QSize> captionSize(const QString& text);

    // The widths of a font, shared by every field that shows it.
    static std::shared_ptr<NumberWidths> of(const QFont& font);

private:
    static constexpr int letterCount = 17;
    // The unrounded advance; none for a text that is no number text.
    std::optional<double> width(const QString& text);
    double letterAdvance(int letter);
    double kerning(int first, int second);

    QFont font_;
    QFontMetricsF metrics_;
    std::array<double, letterCount> advances_;
    std::array<double, letterCount * letterCount> kerning_;
    int lineHeight_ = -1; // a line of this font's own characters
};

} // namespace trelvino::platform
