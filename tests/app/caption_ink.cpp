// Finding a caption's ink by drawing the control twice.
#include "caption_ink.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace trelvino::test {

namespace {

// The colours texts are drawn in, in every state a control may be in.
constexpr QPalette::ColorRole textRoles[] = {QPalette::WindowText, QPalette::ButtonText,
                                             QPalette::Text, QPalette::HighlightedText,
                                             QPalette::BrightText};
constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive,
                                           QPalette::Disabled};

// The image holds device pixels but carries the ratio, so painting on it stays in logical
// coordinates: 40 x 20 at ratio 1.5 gives 60 x 30 pixels.
QImage blank(QSize logical, qreal ratio) {
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// Only DrawWindowBackground is passed; without DrawChildren the render leaves child widgets out,
// so their texts do not count as this widget's ink.
QImage drawn(QWidget* widget) {
    QImage image = blank(widget->size(), widget->devicePixelRatioF());
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// The largest step in one channel. Alpha must count: black text on a transparent picture, as in
// freeInk, differs from the blank one in alpha alone.
int difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// The pixels within `area` (device pixels) where the two pictures differ by
// at least half the largest difference: the glyphs' body, not the faint
// edge that antialiasing leaves, which varies with the sub-pixel position.
QRect differing(const QImage& a, const QImage& b, const QRect& area) {
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            largest = std::max(largest, difference(a.pixel(x, y), b.pixel(x, y)));
        }
    }
    QRect ink;
    // Without this return, equal pictures would report the whole area as ink, since 2 * 0 >= 0
    // holds for every pixel.
    if (largest == 0) {
        return ink;
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // With a largest difference of 200, a pixel differing by 100 counts and one differing
            // by 99 does not.
            if (2 * difference(a.pixel(x, y), b.pixel(x, y)) >= largest) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Rounds outwards, so a partly covered pixel is kept: x 3, width 5 at ratio 1.5 spans 4.5 to 12
// and becomes x 4, width 8.
QRect inDevicePixels(const QRect& logical, qreal ratio) {
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio)
        .toAlignedRect();
}

} // namespace

QRect drawnInk(QWidget* widget, const QRect& area) {
    const QImage with = drawn(widget);
    const QPalette own = widget->palette();
    const bool ownWasSet = widget->testAttribute(Qt::WA_SetPalette);
    QPalette clear = own;
    for (const QPalette::ColorGroup group : groups) {
        for (const QPalette::ColorRole role : textRoles) {
            clear.setColor(group, role, Qt::transparent);
        }
    }
    widget->setPalette(clear);
    const QImage without = drawn(widget);
    // An inherited palette goes back as an empty one; setting `own` would pin the inherited
    // colours to the widget.
    widget->setPalette(ownWasSet ? own : QPalette());
    if (!ownWasSet) {
        widget->setAttribute(Qt::WA_SetPalette, false);
    }
    const QRect whole = with.rect();
    const QRect within =
        area.isNull() ? whole : inDevicePixels(area, with.devicePixelRatio()) & whole;
    return differing(with, without, within);
}

QRect freeInk(const QWidget* widget, QString text) {
    text.remove(QLatin1Char('&'));
    const QFontMetrics metrics(widget->font());
    const int margin = metrics.height();
    const QSize room(metrics.horizontalAdvance(text) + 2 * margin, 3 * metrics.height());
    QImage image = blank(room, widget->devicePixelRatioF());
    QImage empty = image;
    {
        // The painter must be gone before `image` is read, hence the block. Painting detaches
        // `image` from `empty`, which shares its data until then and stays blank.
        QPainter painter(&image);
        painter.setFont(widget->font());
        painter.setPen(Qt::black);
        painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
    }
    const QRect ink = differing(image, empty, image.rect());
    const int origin = qRound(margin * image.devicePixelRatio());
    return ink.translated(-origin, 0);
}

QRectF inParent(const QWidget* widget, const QRect& ink) {
    // Ink at x 30 at ratio 2, in a widget at x 100, comes out at 15 + 100 = 115.
    const qreal ratio = widget->devicePixelRatioF();
    return QRectF(QPointF(ink.topLeft()) / ratio, QSizeF(ink.size()) / ratio)
        .translated(widget->pos());
}

} // namespace trelvino::test
