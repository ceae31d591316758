// The session bus the toolkit's accessibility bridge looks for. Without
// one (a bare X session, ssh -X) the D-Bus library would start one of its
// own through dbus-launch, which outlives the program: the bus is then
// declared absent instead, for the program and what it starts.
#pragma once

namespace trelvino::platform {

// Before the application object exists: when the environment names no
// session bus and none listens at its usual place ($XDG_RUNTIME_DIR/bus),
// sets DBUS_SESSION_BUS_ADDRESS to an address no library launches a bus
// for. Returns whether it did.
bool declareMissingSessionBus();

} // namespace trelvino::platform
