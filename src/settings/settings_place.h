// Where the settings file lives: beside the program when the user may write
// there (the portable folder), otherwise in the user's configuration folder
// (a shared install such as /usr/bin). Decided here and nowhere else.
#pragma once

#include <filesystem>

namespace trelvino::settings {

// The file read at start and the file a save writes. They differ only while
// a read-only Trelvino.ini beside the program still stands in for a user's
// file that has not been written yet.
struct SettingsPlace {
    std::filesystem::path read;
    std::filesystem::path write;
};

// What the choice depends on, found on disk for the running user.
struct PlaceFacts {
    bool programFileExists = false; // Trelvino.ini beside the program
    bool programFolderWritable = false;
    bool userFileExists = false;         // Trelvino.ini in the user's folder
    bool programFolderInstalled = false; // the folder the package installs into
};

// The choice itself:
// - a folder beside the program that the user may write: its Trelvino.ini,
//   for reading and writing (the portable folder; a read-only file there is
//   refused by the save, never replaced); but never in the folder the
//   package installs the program into (/usr/bin), which root may write too;
// - otherwise the user's file is written; it is read once it exists, and
//   until then a Trelvino.ini beside the program is read.
SettingsPlace choosePlace(const std::filesystem::path& programFile,
                          const std::filesystem::path& userFile, const PlaceFacts& facts);

// The folder of the running executable, from its real path (symbolic links
// resolved), never from the working directory.
std::filesystem::path programFolder();

// $XDG_CONFIG_HOME/trelvino, or ~/.config/trelvino when that is unset, empty
// or not absolute; the home folder from $HOME, else from the user database.
std::filesystem::path userSettingsFolder();

// The running program's place, looked up anew on each call.
SettingsPlace settingsPlace();

// The file a save of the running program writes.
std::filesystem::path settingsPath();

} // namespace trelvino::settings
