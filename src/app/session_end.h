// The end of a session as the user's own exit: SIGTERM, SIGHUP and SIGINT
// (logout, shutdown, kill, a closed terminal, Ctrl+C) close the main window
// as Programm > Beenden does, so the windows go in their order and the
// settings are saved; the session manager's request to save its clients'
// data saves the settings at once. An error of that exit (a field that is
// no number) goes to standard error and never holds the exit up. A signal
// that comes while the exit is already under way (a box of the exit open,
// the exit's save waiting for another program's lock) ends every loop at
// once: the program ends within moments in every state.
// A display connection lost for good saves the same way, just before the
// toolkit ends the program.
#pragma once

#include <memory>

#include "app/windows.h"

namespace trelvino::platform {
class TerminationSignals;
}

namespace trelvino::app {

// Handles the signals and the session manager's request until the returned
// object is destroyed (after the windows are gone).
std::unique_ptr<platform::TerminationSignals> endSessionLikeTheUser(Windows& windows);

// What a termination signal does: closes the main window through its menu
// handler. If the message loop ends before the first activation has
// applied the values, the fields hold none yet, so the exit leaves the
// settings file as it is.
void closeOnSignal(Windows& windows);

// True from a quarter of a second after a termination signal on: a save waiting
// for another program's lock then gives up, so that the program ends
// within a second (a lock that comes free sooner still takes the save).
bool signalEndsWaits();

} // namespace trelvino::app
