// One save of the settings file at a time, across processes: a save reads,
// changes and replaces the file while it holds an exclusive lock on the
// folder the file is replaced in. Where the folder may be written but not
// read (it cannot be opened, so not locked), the lock is held on a hidden
// lock file beside the settings file instead; a save in a folder it can
// read takes that file's lock as well once the file is there. The kernel
// releases the locks when the process ends, however it ends, so no lock
// outlives its save.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

namespace trelvino::settings {

// How long a save waits for another one to finish before it gives up.
inline constexpr std::chrono::milliseconds saveLockWait{5000};

// What the saving thread does while it waits for the lock: called every
// few hundredths of a second; false ends the wait at once, as if it had
// lasted its full time.
using WhileWaiting = std::function<bool()>;

// The lock file of a save of `file` in a folder it cannot read.
std::filesystem::path lockFileOf(const std::filesystem::path& file);

class SaveLock {
public:
    // Takes the lock of the folder that a save of `file` replaces it in
    // (symbolic links followed), waiting at most `wait` for a save of
    // another process to end; SettingsWriteError naming `file` when the lock
    // stays taken that long, and when no lock can be had at all (a folder
    // neither readable nor with a lock file to be made, a file system
    // without locks), so that a save never runs unlocked.
    explicit SaveLock(const std::filesystem::path& file,
                      std::chrono::milliseconds wait = saveLockWait,
                      const WhileWaiting& whileWaiting = {});
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool locked() const { return folder_ >= 0 || lockFile_ >= 0; }

private:
    int folder_ = -1;
    int lockFile_ = -1;
};

} // namespace trelvino::settings
