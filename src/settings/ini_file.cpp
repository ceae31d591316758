// The read-set-replace cycle of a save.
#include "settings/ini_file.h"

#include <exception>
#include <new>
#include <sys/stat.h>
#include <system_error>

#include "settings/ini_replace.h"
#include "settings/save_lock.h"
#include "settings/write_error.h"

namespace trelvino::settings {

namespace {

// Creates the folder and the missing ones above it, each private to the
// user as a configuration folder should be. A failure shows in the save.
void createFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (folder.empty() || std::filesystem::exists(folder, error))
        return;
    createFolder(folder.parent_path());
    ::mkdir(folder.c_str(), 0700);
}

// Sets the keys on the document and saves it to the file, also when
// `writes` stops part way (see updateIniFile), but not when memory runs out
// on the way: then nothing is saved and the file stays as it was. The file
// is read, changed and replaced under the save lock, so that saves of two
// processes follow one another and neither loses the other's keys.
void saveWrites(const std::function<IniDocument()>& load, const std::filesystem::path& file,
                const std::function<void(IniDocument&)>& writes, const WhileWaiting& whileWaiting) {
    try {
        const SaveLock lock(file, saveLockWait, whileWaiting);
        IniDocument document = load();
        const auto save = [&] {
            if (document.hasWrites())
                replaceFile(file, document.takeBytes());
        };
        try {
            writes(document);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            save();
            throw;
        }
        save();
    } catch (const std::bad_alloc&) {
        throw SettingsWriteError(file);
    }
}

} // namespace

void updateIniFile(const std::filesystem::path& file,
                   const std::function<void(IniDocument&)>& writes,
                   const WhileWaiting& whileWaiting) {
    saveWrites([&] { return IniDocument::loadForUpdate(file); }, file, writes, whileWaiting);
}

void updateIniFile(const SettingsPlace& place, const std::function<void(IniDocument&)>& writes,
                   const WhileWaiting& whileWaiting) {
    createFolder(place.write.parent_path()); // to be locked
    saveWrites(
        [&] {
            // Decided under the lock: another process may just have made it.
            std::error_code error;
            const bool first =
                place.read != place.write && !std::filesystem::exists(place.write, error);
            return first ? IniDocument::load(place.read) : IniDocument::loadForUpdate(place.write);
        },
        place.write, writes, whileWaiting);
}

} // namespace trelvino::settings
