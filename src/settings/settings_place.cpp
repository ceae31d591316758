// The settings file's place: the portable folder or the user's
// configuration folder, from what the running user may write.
#include "settings/settings_place.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace trelvino::settings {

namespace {

constexpr const char* fileName = "Trelvino.ini";

// Whether the running user (its effective ids, as a write would use them)
// may write the path; a read-only file system says no as well.
bool writable(const std::filesystem::path& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool present(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* entry = ::getpwuid(::geteuid());
    return entry && entry->pw_dir ? entry->pw_dir : "/";
}

} // namespace

SettingsPlace choosePlace(const std::filesystem::path& programFile,
                          const std::filesystem::path& userFile, const PlaceFacts& facts) {
    // A save replaces the file through a new file in the same folder, so a
    // file the user may write in a folder the user may not is no better
    // than a read-only one. A read-only file in a folder the user may write
    // stays the portable file: the user protected it, and the save refuses
    // to replace it rather than quietly writing somewhere else.
    const bool portable = !facts.programFolderInstalled && facts.programFolderWritable;
    if (portable)
        return {programFile, programFile};
    const bool standIn = facts.programFileExists && !facts.userFileExists;
    return {standIn ? programFile : userFile, userFile};
}

std::filesystem::path programFolder() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        // No /proc: the name the program was started by, made absolute.
        executable = std::filesystem::weakly_canonical(program_invocation_name, error);
    }
    return executable.parent_path();
}

std::filesystem::path userSettingsFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path base = configHome && std::filesystem::path(configHome).is_absolute()
                                           ? std::filesystem::path(configHome)
                                           : homeFolder() / ".config";
    return base / "trelvino";
}

SettingsPlace settingsPlace() {
    const std::filesystem::path folder = programFolder();
    const std::filesystem::path programFile = folder / fileName;
    const std::filesystem::path userFile = userSettingsFolder() / fileName;
    PlaceFacts facts;
    facts.programFileExists = present(programFile);
    facts.programFolderWritable = writable(folder);
    std::error_code error;
    facts.programFolderInstalled =
        std::filesystem::weakly_canonical(TRELVINO_INSTALLED_PROGRAM_FOLDER, error) == folder;
    facts.userFileExists = present(userFile);
    return choosePlace(programFile, userFile, facts);
}

std::filesystem::path settingsPath() {
    return settingsPlace().write;
}

} // namespace trelvino::settings
