// Where a caption is drawn, found in rendered pixels rather than in font
// metrics: the control is drawn once as it is and once with every text
// colour transparent, and the pixels that differ are the caption's ink.
// The same text drawn alone, with nothing to cut it, is what the caption
// should cover.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace trelvino::test {

// The caption's ink, in the widget's device pixels (an empty rectangle when
// it draws no text): the widget alone, without its children, and only
// within `area` (logical pixels of the widget) when one is given.
QRect drawnInk(QWidget* widget, const QRect& area = {});

// The ink of `text` drawn whole in the widget's font at its device pixel
// ratio, placed at the origin; '&' access-key marks take no room.
QRect freeInk(const QWidget* widget, QString text);

// A device-pixel rectangle of the widget in its parent's logical pixels.
QRectF inParent(const QWidget* widget, const QRect& ink);

} // namespace trelvino::test
