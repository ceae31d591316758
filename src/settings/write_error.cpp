// Messages of the settings file's errors.
#include "settings/write_error.h"

#include "numbers/translation.h"

namespace trelvino::settings {

// The path is kept beside the message, so that a handler can get it from file() without taking the
// text apart.
SettingsWriteError::SettingsWriteError(const std::filesystem::path& file)
    : numbers::Error(text::substitute(
          text::translate("Einstellungen", "nach %1 kann nicht geschrieben werden"),
          {file.string()})),
      file_(file) {}

// Here the path is found only in the message.
SettingsReadError::SettingsReadError(const std::filesystem::path& file)
    : numbers::Error(text::substitute(
          text::translate("Einstellungen", "von %1 kann nicht gelesen werden"), {file.string()})) {}

} // namespace trelvino::settings
