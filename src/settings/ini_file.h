// The settings file on disk: where it is, and a save that reads it, sets
// keys and replaces it once.
#pragma once

#include <filesystem>
#include <functional>

#include "settings/ini_document.h"

namespace trelvino::settings {

// "Trelvino.ini" in the folder of the running executable, found anew on
// each call from the executable's real path (symbolic links resolved), never
// from the working directory.
std::filesystem::path settingsPath();

// Reads the file, lets `writes` set its keys one after the other and
// replaces the file once with the result. When `writes` throws part way,
// the keys it set before are saved all the same and its exception goes on;
// when the file cannot be written, SettingsWriteError instead (the first of
// the keys would already have failed). Nothing is written when `writes`
// sets no key, and nothing when memory runs out on the way (then
// SettingsWriteError as well).
void updateIniFile(const std::filesystem::path& file,
                   const std::function<void(IniDocument&)>& writes);

} // namespace trelvino::settings
