// Painting the classic group frame.
#include "platform/group_frame.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace trelvino::platform {

namespace {
// Where the caption starts, as far in as the controls inside.
constexpr int captionLeft = 8;
} // namespace

GroupFrame::GroupFrame(QWidget* parent, const char* name, const QString& caption)
    : QGroupBox(caption, parent) {
    setObjectName(QString::fromLatin1(name));
}

int GroupFrame::frameTop() const {
    return fontMetrics().height() / 2;
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An etched line in the palette's shadow and light colours (the
    // styles' own group frame would put itself below the caption again).
    qDrawShadeRect(&painter, rect().adjusted(0, frameTop(), 0, 0), palette(), true, 1, 0);
    // The caption's blanks at both ends keep the line off its letters.
    const QRect caption(captionLeft, 0, fontMetrics().horizontalAdvance(title()),
                        fontMetrics().height());
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

} // namespace trelvino::platform
