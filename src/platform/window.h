// Window-level services: the hint switch, the tab order and the focus move
// along it, the topmost band, fixed client sizes, the primary screen and
// centring.
#pragma once

#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>

class QWidget;

namespace trelvino::platform {

// How a control shows its hint: as its window's switch says, or always, or
// never.
enum class HintMode { FollowWindow, Always, Never };

// Sets a control's hint (tooltip and accessible description) and its mode.
void setHint(QWidget* control, const QString& hint, HintMode mode = HintMode::FollowWindow);
void setHintMode(QWidget* control, HintMode mode);
HintMode hintMode(const QWidget* control);
// The window's hint switch: on at creation.
void setShowHints(QWidget* window, bool on);
bool showHints(const QWidget* window);
// Installs the application-wide filter that applies the switches.
void installHintFilter();

// The tab order of the controls, one after the other.
void chainTabOrder(const QList<QWidget*>& controls);

// Queues a move of the focus to the next (or previous) control of the
// window that is visible, enabled and a tab stop, wrapping around.
void requestFocusMove(QWidget* window, bool forward);
// The same move done at once.
void moveFocus(QWidget* window, bool forward);

// Puts a window into the topmost band of the window order or takes it out,
// without moving, resizing or activating it.
void setTopmost(QWidget* window, bool on);
bool isTopmost(const QWidget* window);

// The face the windows' pixel layout was drawn for (Arial's widths).
inline constexpr char layoutFace[] = "Liberation Sans";

// Gives a window a fixed client area of the given size.
void setFixedClientSize(QWidget* window, int width, int height);

// The full geometry of the primary screen.
QRect primaryScreen();
// The full geometry of the monitor that holds a point of the desktop; the
// primary screen's when none does.
QRect monitorAt(QPoint point);

// Whether the window system keeps an owned (transient) window with its
// owner: stacked above it, on its virtual desktop (X11 and Wayland; not the
// offscreen platform of the tests).
bool keepsOwnedWindows();

// Makes a window without a role of its own (a plain widget) a window to
// the accessibility tree (a frame), named by its title.
void setAccessibleWindowRole(QWidget* window);

// Where a window of the given outer size stands centred in the area: half
// the area's size minus half the window's, each half rounded towards zero.
QPoint centredIn(const QRect& area, const QSize& size);
// Where a window's placement setting "centred" puts it: the area's edge
// plus half the difference of the sizes, rounded towards zero; a
// coordinate below 0 becomes 0.
QPoint centredByPlacement(const QRect& area, const QSize& size);

// Gives a control its own colour for one role of its palette (text, face,
// field background).
void setColour(QWidget* control, QPalette::ColorRole role, const QColor& colour);

} // namespace trelvino::platform
