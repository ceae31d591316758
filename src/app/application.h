// The program's four windows, created in the order main window, about box,
// help window, options dialog and destroyed in the reverse order.
#pragma once

#include <optional>

#include "app/windows.h"

namespace trelvino::app {

class Application {
public:
    // Sets the title, the font and the services, and creates the windows.
    // The decimal separator is the user's unless one is given.
    explicit Application(std::optional<char> separator = std::nullopt);
    ~Application();
    // Shows the main window centred on the screen.
    void start();
    // Destroys the windows, the options dialog first.
    void finish();

    Windows& windows() { return windows_; }

private:
    Windows windows_;
};

// The application's title, the caption of the main window and error box.
inline constexpr const char* applicationTitleText = "Trelvino v1.3.6";

} // namespace trelvino::app
