// The settings file on disk: a save that reads it, sets keys and replaces
// it once.
#pragma once

#include <filesystem>
#include <functional>

#include "settings/ini_document.h"
#include "settings/save_lock.h"
#include "settings/settings_place.h"

namespace trelvino::settings {

// Reads the file, lets `writes` set its keys one after the other and
// replaces the file once with the result, all under the save lock
// (save_lock.h): saves of other processes wait, at most saveLockWait (the
// waiting thread running `whileWaiting` meanwhile), and a save that cannot
// have the lock in that time raises SettingsWriteError without changing
// the file. When `writes` throws part way,
// the keys it set before are saved all the same and its exception goes on;
// when the file cannot be written, SettingsWriteError instead (the first of
// the keys would already have failed). Nothing is written when `writes`
// sets no key, and nothing when memory runs out on the way (then
// SettingsWriteError as well).
void updateIniFile(const std::filesystem::path& file,
                   const std::function<void(IniDocument&)>& writes,
                   const WhileWaiting& whileWaiting = {});

// The same for the settings file at its place: the save into the user's
// folder creates that folder (only the user may enter it) and starts
// from the file read so far, so that no key of a read-only file beside the
// program is lost.
void updateIniFile(const SettingsPlace& place, const std::function<void(IniDocument&)>& writes,
                   const WhileWaiting& whileWaiting = {});

} // namespace trelvino::settings
