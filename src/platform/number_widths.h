// The advance of a number text in one font without laying the text out
// again: a result field learns whether its text fits on every new result,
// and shaping each result a second time (the line edit has shaped it once)
// cost as much as the rest of the field's work.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <array>
#include <memory>

namespace trelvino::platform {

// A number text (digits, signs, the separators and the exponent's E) is
// laid out character by character with each neighbour's kerning, so its
// advance is the sum of its characters' advances and of its neighbour
// pairs' kerning, each measured once, the first time it occurs, as the
// layout measures it. Any other text is laid out whole.
class NumberWidths {
public:
    explicit NumberWidths(const QFont& font);

    // The text's advance in whole pixels, as QFontMetrics::horizontalAdvance
    // gives it in this font.
    int advance(const QString& text);

    // The widths of a font, shared by every field that shows it.
    static std::shared_ptr<NumberWidths> of(const QFont& font);

private:
    static constexpr int letterCount = 15;
    double letterAdvance(int letter);
    double kerning(int first, int second);

    QFont font_;
    QFontMetricsF metrics_;
    std::array<double, letterCount> advances_;
    std::array<double, letterCount * letterCount> kerning_;
};

} // namespace trelvino::platform
