// The read-set-replace cycle of a save.
#include "settings/ini_file.h"

#include <exception>
#include <sys/stat.h>
#include <system_error>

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
// `writes` stops part way (see updateIniFile).
void saveWrites(IniDocument& document, const std::filesystem::path& file,
                const std::function<void(IniDocument&)>& writes,
                const std::filesystem::path& folderToCreate) {
    const auto save = [&] {
        if (!document.hasWrites())
            return;
        createFolder(folderToCreate);
        document.save(file);
    };
    try {
        writes(document);
    } catch (...) {
        save();
        throw;
    }
    save();
}

} // namespace

void updateIniFile(const std::filesystem::path& file,
                   const std::function<void(IniDocument&)>& writes) {
    IniDocument document = IniDocument::loadForUpdate(file);
    saveWrites(document, file, writes, {});
}

void updateIniFile(const SettingsPlace& place, const std::function<void(IniDocument&)>& writes) {
    std::error_code error;
    const bool first = place.read != place.write && !std::filesystem::exists(place.write, error);
    IniDocument document =
        first ? IniDocument::load(place.read) : IniDocument::loadForUpdate(place.write);
    saveWrites(document, place.write, writes, place.write.parent_path());
}

} // namespace trelvino::settings
