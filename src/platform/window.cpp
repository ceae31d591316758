// Window-level services over Qt.
#include "platform/window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace trelvino::platform {

namespace {

// Keeps per-widget settings as dynamic properties on the widgets themselves, so they need no table
// and vanish with the widget. An application-wide event filter reads the hint mode and the
// window's hint switch when a tooltip is due, and an accessibility factory reads the role mark.
// The remaining functions work directly on Qt's focus chain, window flags, screens and palettes.
// The hint settings affect tooltips only after installHintFilter has run.
constexpr char hintModeProperty[] = "trelvinoHintMode";
constexpr char hintsOffProperty[] = "trelvinoHintsOff";
constexpr char windowRoleProperty[] = "trelvinoWindowRole";

class HintFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A control that was never given a mode has no such property; toInt then yields 0, which
        // is FollowWindow.
        const auto mode = static_cast<HintMode>(widget->property(hintModeProperty).toInt());
        if (mode == HintMode::Always)
            return false;
        if (mode == HintMode::Never)
            return true;
        // Returning true swallows the event and so suppresses the tooltip, hence the negation.
        return !showHints(widget->window());
    }
};

// An unchecked radio button whose exclusive group has a checked button is
// no tab stop: the group is entered at its checked button.
bool isSkippedRadio(QWidget* widget) {
    auto* radio = qobject_cast<QRadioButton*>(widget);
    if (!radio || radio->isChecked() || !radio->autoExclusive())
        return false;
    const auto siblings =
        radio->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QRadioButton* other : siblings)
        if (other != radio && other->autoExclusive() && other->isChecked())
            return true;
    return false;
}

// isSkippedRadio comes last because it dereferences the parent: a widget that is not the window
// but lies inside it surely has one.
bool isTabStop(QWidget* widget, QWidget* window) {
    return widget != window && widget->window() == window && widget->isVisibleTo(window) &&
           widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) && !isSkippedRadio(widget);
}

} // namespace

void setHint(QWidget* control, const QString& hint, HintMode mode) {
    control->setToolTip(hint);
    control->setAccessibleDescription(hint);
    setHintMode(control, mode);
}

void setHintMode(QWidget* control, HintMode mode) {
    control->setProperty(hintModeProperty, static_cast<int>(mode));
}

HintMode hintMode(const QWidget* control) {
    return static_cast<HintMode>(control->property(hintModeProperty).toInt());
}

void setShowHints(QWidget* window, bool on) {
    // Stored inverted, so that a window without the property reads as having its hints on.
    window->setProperty(hintsOffProperty, !on);
}

bool showHints(const QWidget* window) {
    return !window->property(hintsOffProperty).toBool();
}

void installHintFilter() {
    static HintFilter* filter = nullptr;
    if (!filter) {
        filter = new HintFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

void chainTabOrder(const QList<QWidget*>& controls) {
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void moveFocus(QWidget* window, bool forward) {
    QWidget* start = QApplication::focusWidget();
    // With the focus elsewhere or nowhere, the walk starts at the window itself, and its first
    // step leads into the window's own controls.
    if (!start || start->window() != window)
        start = window;
    QWidget* candidate = start;
    for (;;) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        // The focus chain is a ring, so coming back to the start means no other tab stop exists;
        // the focus then stays where it is.
        if (candidate == start)
            return;
        if (isTabStop(candidate, window)) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void requestFocusMove(QWidget* window, bool forward) {
    // The window as context drops the queued move if the window is destroyed first.
    QTimer::singleShot(
        0, window, [window, forward] { moveFocus(window, forward); });
}

void setTopmost(QWidget* window, bool on) {
    if (isTopmost(window) == on)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // Changing the flags of the native window directly keeps it mapped, in
    // place and inactive; the widget's record of its flags follows.
    window->overrideWindowFlags(flags);
    // Before the native window exists there is no handle; the recorded flags then apply when it is
    // created.
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
}

bool isTopmost(const QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void setFixedClientSize(QWidget* window, int width, int height) {
    window->setFixedSize(width, height);
}

QRect primaryScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QRect monitorAt(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen->geometry() : primaryScreen();
}

bool keepsOwnedWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

void setAccessibleWindowRole(QWidget* window) {
    static bool installed = false;
    // The factory is installed on the first call only; later calls just mark their window.
    if (!std::exchange(installed, true))
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* widget = qobject_cast<QWidget*>(object);
            // Null leaves unmarked objects to Qt's other factories.
            if (!widget || !widget->property(windowRoleProperty).toBool())
                return nullptr;
            return new QAccessibleWidget(widget, QAccessible::Window);
        });
    window->setProperty(windowRoleProperty, true);
}

// Halving separately can differ by one from centredByPlacement: width 100 and size 51 give 50 - 25
// = 25 here, but 49 / 2 = 24 there.
QPoint centredIn(const QRect& area, const QSize& size) {
    return {area.left() + area.width() / 2 - size.width() / 2,
            area.top() + area.height() / 2 - size.height() / 2};
}

// A window larger than its area starts at the edge: at left 0, width 800 and size 1000 give -100,
// raised to 0.
QPoint centredByPlacement(const QRect& area, const QSize& size) {
    return {std::max(0, area.left() + (area.width() - size.width()) / 2),
            std::max(0, area.top() + (area.height() - size.height()) / 2)};
}

void setColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control->palette();
    // Without a colour group, this sets the role for the active, inactive and disabled states
    // alike.
    palette.setColor(role, colour);
    control->setPalette(palette);
}

} // namespace trelvino::platform
