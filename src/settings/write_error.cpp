// Message of the settings write error.
#include "settings/write_error.h"

namespace trelvino::settings {

SettingsWriteError::SettingsWriteError(const std::filesystem::path& file)
    : numbers::Error("nach " + file.string() + " kann nicht geschrieben werden"), file_(file) {}

} // namespace trelvino::settings
