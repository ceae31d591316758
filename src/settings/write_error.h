// The error raised when the settings file cannot be written.
#pragma once

#include <filesystem>

#include "numbers/errors.h"

namespace trelvino::settings {

// "nach <full path> kann nicht geschrieben werden".
class SettingsWriteError : public numbers::Error {
public:
    explicit SettingsWriteError(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

} // namespace trelvino::settings
