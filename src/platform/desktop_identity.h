// The program as the desktop knows it: the class name of its windows
// (WM_CLASS), the desktop entry they belong to, and the icon every window
// carries. Taskbars pair a window with its menu entry by the class name,
// which the entry names as StartupWMClass.
#pragma once

#include <QIcon>
#include <QString>

namespace trelvino::platform {

// Before the first window is created: the class name (also the name the
// accessibility tree gives the program), the desktop entry's file name
// without ".desktop", and the program's icon for every window.
void setDesktopIdentity(const QString& className, const QString& desktopEntry);

// The program's icon in the sizes window managers and taskbars ask for,
// from the program's own resources (the same pictures the package installs
// into the hicolor theme).
QIcon programIcon();

} // namespace trelvino::platform
