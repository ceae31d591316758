// Replacing a file's content in one step, so that it never ends up
// truncated or half-written.
#pragma once

#include <filesystem>
#include <string_view>

namespace trelvino::settings {

// Writes the bytes to a new file in the same folder, flushes it to the disk
// and renames it over the file; the file then holds either its old or its
// new content, also when the process is killed or the disk fills up on the
// way. The new file keeps the old one's permission bits, and its owner and
// group where the process may set them (a new one gets the permission bits
// the umask leaves of rw-rw-rw-). An existing file that this user may not
// write is refused, not replaced. When the file is a symbolic link, the file
// it points to is written, and created when it does not exist yet.
// SettingsWriteError naming the file on any failure, after which the file
// is as before and no temporary file is left. A kill can leave a temporary
// file (".<name>.tmp-<process>-...") only in the moment between naming it
// and renaming it; the next save removes it (see below).
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

// The folder replaceFile writes the file in: that of the file a symbolic
// link points to, or of the file itself ("." for a bare name).
std::filesystem::path replacementFolder(const std::filesystem::path& file);

// Removes the temporary files of the file that killed saves left behind:
// those named for this process or for one that has ended, and any older
// than ten minutes. Other files are never touched; failures are ignored.
void removeLeftoverTemporaries(const std::filesystem::path& file);

} // namespace trelvino::settings
