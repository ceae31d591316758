// The settings file's place and the read-set-replace cycle of a save.
#include "settings/ini_file.h"

#include <cerrno>
#include <exception>
#include <new>
#include <system_error>

#include "settings/ini_replace.h"
#include "settings/write_error.h"

namespace trelvino::settings {

std::filesystem::path settingsPath() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        // No /proc: the name the program was started by, made absolute.
        executable = std::filesystem::weakly_canonical(program_invocation_name, error);
    }
    return executable.parent_path() / "Trelvino.ini";
}

void updateIniFile(const std::filesystem::path& file,
                   const std::function<void(IniDocument&)>& writes) {
    try {
        IniDocument document = IniDocument::loadForUpdate(file);
        try {
            writes(document);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            if (document.hasWrites()) {
                replaceFile(file, document.takeBytes());
            }
            throw;
        }
        if (document.hasWrites()) {
            replaceFile(file, document.takeBytes());
        }
    } catch (const std::bad_alloc&) {
        // Out of memory on the way: nothing is saved, the file stays as it was.
        throw SettingsWriteError(file);
    }
}

} // namespace trelvino::settings
