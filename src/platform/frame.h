// Windows placed by their outer frame (the client area plus the title bar
// and border the window manager draws around it). The frame is known only
// once the window manager has framed the window; until then the frame of
// the window's last showing stands in for it (or, for a window never
// framed, the last frame seen on any of the program's windows), and the
// window is placed once more when its real frame arrives.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

namespace trelvino::platform {

// The frame around a window's client area: the window manager's report
// while the window is framed, otherwise the best earlier one (empty when
// nothing is known, as on a bare X server).
QMargins frameMargins(const QWidget* window);

// The window's outer rectangle in screen pixels.
QRect outerFrame(const QWidget* window);

// Puts the window's outer top-left corner at a point.
void moveFrame(QWidget* window, QPoint topLeft);

// Places a window by a rule that computes its outer top-left corner (from
// outerFrame of this and other windows): at once, and again when the
// window is next exposed or activated after being shown, by which time the
// window manager has framed it. A later call replaces the rule; the rule
// is kept only until that first exposure, so the user's own moves stand.
void placeFrame(QWidget* window, std::function<QPoint()> rule);

// Whether a frame shows enough of its title bar (its top `titleHeight`
// pixels) on an area to be grabbed: the whole height of the title bar and
// at least `titleHeight` pixels of its width.
bool titleBarReachable(const QRect& area, const QRect& frame, int titleHeight);

// The smallest move of a frame that makes its title bar reachable on the
// area; the frame's own top-left corner when it already is.
QPoint titleBarOnto(const QRect& area, const QRect& frame, int titleHeight);

// The height of the window's title bar: the top of its frame, or a usual
// title bar's height when no frame is known.
int titleBarHeight(const QWidget* window);

} // namespace trelvino::platform
