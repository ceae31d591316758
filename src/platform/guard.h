// The guard every event runs in: an error thrown by a handler ends that
// handler and is shown in the error box; the program goes on.
#pragma once

#include <exception>
#include <utility>

#include "platform/error_box.h"

namespace trelvino::platform {

// Runs one event's handler. Returns false when it ended with an error.
template <typename Handler> bool guarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("Unbekannter Fehler");
    }
    return false;
}

} // namespace trelvino::platform
