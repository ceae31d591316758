// The guard every event runs in: an error thrown by a handler ends that
// handler and is shown in the error box; the program goes on.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "numbers/errors.h"
#include "platform/error_box.h"

namespace trelvino::platform {

// An event's handler as the controls and the wiring keep it.
using Handler = std::function<void()>;

// Runs one event's handler. Returns false when it ended with an error.
template <typename Body> bool guarded(Body&& handler) {
    try {
        std::forward<Body>(handler)();
        return true;
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError(numbers::unknownErrorMessage());
    }
    return false;
}

} // namespace trelvino::platform
