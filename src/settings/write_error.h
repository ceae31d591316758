// The errors of a settings file that cannot be written, or read.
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

// "von <full path> kann nicht gelesen werden": the file exists but cannot be
// read (no permission, an I/O error, too large, out of memory).
class SettingsReadError : public numbers::Error {
public:
    explicit SettingsReadError(const std::filesystem::path& file);
};

} // namespace trelvino::settings
