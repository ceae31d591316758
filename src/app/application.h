// The program's four windows, created in the order main window, about box,
// help window, options dialog; at the end the options dialog saves, then
// the windows are destroyed in the reverse order.
#pragma once

#include <QByteArray>
#include <optional>

#include "app/windows.h"

namespace trelvino::app {

class Application {
public:
    // Sets the title, the font and the services, and creates the windows.
    // The decimal separator is the user's unless one is given.
    explicit Application(std::optional<char> separator = std::nullopt);
    // Destroys what finish() has left; saves nothing.
    ~Application();
    // Shows the main window centred on the screen.
    void start();
    // The program's end, once the message loop has ended, whichever way it
    // was ended: the options dialog saves every section while all four
    // windows exist, then the windows are destroyed, the options dialog
    // first.
    void finish();

    Windows& windows() { return windows_; }

private:
    void destroyWindows();

    Windows windows_;
};

// Whether the program should run on X11 (through XWayland) rather than as a
// Wayland client, given Qt's platform variable and the Wayland and X11
// displays of the session: Wayland lets no client place its windows or
// learn where they stand, so centring, the saved place and the help
// window's docking work only on X11. A platform the user chose stands.
bool preferX11(const QByteArray& chosenPlatform, const QByteArray& waylandDisplay,
               const QByteArray& x11Display);
// Chooses X11 by Qt's platform variable where preferX11 says so; before
// the application object exists.
void choosePlatform();

// The class name of the program's windows, which the desktop entry names as
// its StartupWMClass, and that entry's file name.
inline constexpr const char* windowClassName = "trelvino";
inline constexpr const char* desktopEntryName = TRELVINO_APP_ID;

} // namespace trelvino::app
