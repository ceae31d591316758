// Replacing a file's content in one step, so that it never ends up
// truncated or half-written.
#pragma once

#include <filesystem>
#include <string_view>

namespace trelvino::settings {

// Writes the bytes to a new file in the same folder, flushes it to the disk
// and renames it over the file; the file then holds either its old or its
// new content, also when the process is killed or the disk fills up on the
// way. The new file keeps the old one's permission bits (a new one gets
// those the umask leaves of rw-rw-rw-); when the file is a symbolic link,
// the file it points to is replaced. SettingsWriteError naming the file on
// any failure, after which the file is as before and no temporary file is
// left. A kill can leave a temporary file (".<name>.tmp-...") only in the
// moment between naming it and renaming it; a later save removes such files
// once they are ten minutes old.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace trelvino::settings
