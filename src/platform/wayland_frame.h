// The program's windows as a Wayland client. Where the compositor leaves
// the frame to the client (weston, GNOME), Qt 6.4 draws one that offers
// minimise, maximise and close on every window, fixed-size and modal ones
// too: a maximised fixed-size window answered the compositor with a size it
// had not asked for, which ends the connection and the program, and a
// minimised modal dialog cannot be brought back (a Wayland client cannot
// un-minimise a window), leaving its main window blocked. So on Wayland the
// program draws the title bar itself, with the buttons the window has on
// X11, and a fixed-size window that the compositor maximises all the same
// (by a key binding) takes the size it is given and returns to its own.
#pragma once

class QWidget;

namespace trelvino::platform {

// Whether the program runs as a Wayland client (Qt's wayland platform).
bool onWayland();

// The buttons of a window's own title bar, besides the close button.
enum class TitleButtons { CloseOnly, MinimiseAndClose };

// On Wayland, gives the window its own title bar (above its client area,
// which keeps its size and layout) and keeps it out of the maximised and
// full-screen states; elsewhere does nothing. Called once the window's
// controls and size are set, before it is first shown.
void frameForWayland(QWidget* window, TitleButtons buttons = TitleButtons::CloseOnly);

// The height of the title bar that frameForWayland adds.
inline constexpr int waylandTitleHeight = 24;

} // namespace trelvino::platform
