// Messages of the settings file's errors.
#include "settings/write_error.h"

namespace trelvino::settings {

SettingsWriteError::SettingsWriteError(const std::filesystem::path& file)
    : numbers::Error("nach " + file.string() + " kann nicht geschrieben werden"), file_(file) {}

SettingsReadError::SettingsReadError(const std::filesystem::path& file)
    : numbers::Error("von " + file.string() + " kann nicht gelesen werden") {}

} // namespace trelvino::settings
