// The window class, the desktop entry and the program's icon.
#include "platform/desktop_identity.h"

#include <QApplication>
#include <QGuiApplication>

namespace trelvino::platform {

QIcon programIcon() {
    // Qt 6.4 reads each picture as it is added, its size given or not
    // (3.4 M instructions of the start, callgrind); the main window hands
    // every size to the window system when it is created anyway.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/trelvino-%1.png").arg(size), QSize(size, size));
    return icon;
}

void setDesktopIdentity(const QString& className, const QString& desktopEntry) {
    // The class name is the application name: a copy of the program renamed
    // or started through a link keeps it.
    QCoreApplication::setApplicationName(className);
    QGuiApplication::setDesktopFileName(desktopEntry);
    QApplication::setWindowIcon(programIcon());
}

} // namespace trelvino::platform
