// One save of the settings file at a time, across processes: a save reads,
// changes and replaces the file while it holds an exclusive lock on the
// folder the file is replaced in. The kernel releases the lock when the
// process ends, however it ends, so no lock outlives its save, and no lock
// file is ever made.
#pragma once

#include <chrono>
#include <filesystem>

namespace trelvino::settings {

// How long a save waits for another one to finish before it gives up.
inline constexpr std::chrono::milliseconds saveLockWait{5000};

class SaveLock {
public:
    // Takes the lock of the folder that a save of `file` replaces it in
    // (symbolic links followed), waiting at most `wait` for a save of
    // another process to end; SettingsWriteError naming `file` when the lock
    // stays taken that long. Where the folder cannot be opened or its file
    // system knows no locks, the save goes on unlocked (and fails there, if
    // the folder is not there).
    explicit SaveLock(const std::filesystem::path& file,
                      std::chrono::milliseconds wait = saveLockWait);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace trelvino::settings
