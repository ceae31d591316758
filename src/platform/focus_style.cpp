// Drawing the focus frame and the default button's frame.
#include "platform/focus_style.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <utility>

namespace trelvino::platform {

FocusStyle::FocusStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // On a button its own text colour, elsewhere the window's text colour.
    const QPalette::ColorRole text =
        qobject_cast<const QPushButton*>(widget) ? QPalette::ButtonText : QPalette::WindowText;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(text), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button)
        return;
    if (element == CE_PushButton && (button->state & State_HasFocus)) {
        // Not every style draws a button's focus frame itself; drawn twice,
        // it is the same line.
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
    if (element != CE_PushButtonBevel || !(button->features & QStyleOptionButton::DefaultButton) ||
        !(button->state & State_Enabled))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

void installFocusStyle() {
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    // Over the style the desktop or the user (QT_STYLE_OVERRIDE) chooses,
    // which the proxy makes itself: asking the application for its style
    // first would make that style twice.
    QApplication::setStyle(new FocusStyle(QString()));
}

} // namespace trelvino::platform
