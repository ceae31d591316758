// The display connection lost for good. Qt ends the program at once when
// its connection to the X server or the Wayland compositor breaks (a
// compositor that ended, or one that closed the connection over a protocol
// error), with nothing of the program's own exit run. The toolkit says so
// in a warning just before: the handler runs then, on the window thread
// (the thread that met the broken connection waits for it), while the
// windows' state is still there to be saved.
#pragma once

#include <QString>
#include <functional>

namespace trelvino::platform {

// Whether a toolkit warning says the display connection is lost.
bool saysDisplayLost(const QString& message);

// Runs `handler` once, on the window thread, when the toolkit reports that
// the display connection is lost; nullptr removes it. The toolkit's
// messages go on to the handler that was installed before.
void onDisplayLost(std::function<void()> handler);

} // namespace trelvino::platform
