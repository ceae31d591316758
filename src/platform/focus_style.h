// The program's face over the desktop's style: the keyboard focus and the
// default button show in every style and palette. The focus is a dotted
// frame in the control's text colour, drawn whenever a control has the
// focus (some styles draw theirs faintly, or only once a key has moved
// the focus); the default button, the one Enter presses, carries a frame in
// its text colour around it, so a focused button looks unlike an unfocused
// one also when it is the default.
#pragma once

#include <QProxyStyle>

namespace trelvino::platform {

class FocusStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the style of the given name (when empty, the one the user names
    // in QT_STYLE_OVERRIDE, else the desktop's).
    explicit FocusStyle(const QString& baseStyle);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Puts the focus style over the application's style, once; before the
// windows are created.
void installFocusStyle();

} // namespace trelvino::platform
