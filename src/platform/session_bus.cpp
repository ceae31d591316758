// Declaring a missing session bus.
#include "platform/session_bus.h"

#include <QByteArray>
#include <QtGlobal>
#include <sys/stat.h>

namespace trelvino::platform {

bool declareMissingSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat socket {};
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &socket) == 0 &&
        S_ISSOCK(socket.st_mode))
        return false; // the D-Bus library finds it there by itself
    // An address of a kind no D-Bus library knows: connecting fails at
    // once, and neither libdbus nor GLib falls back to launching a bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return true;
}

} // namespace trelvino::platform
