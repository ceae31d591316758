// What every number text of the main window is read and written with: the
// user's decimal separator, read at start.
#pragma once

namespace trelvino::app {

struct NumberContext {
    char separator = '.';
};

} // namespace trelvino::app
