// The lock of a save: flock on the folder itself, or on a lock file where
// the folder cannot be read.
#include "settings/save_lock.h"

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "settings/ini_replace.h"
#include "settings/write_error.h"

namespace trelvino::settings {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait hands over to WhileWaiting.
constexpr std::chrono::milliseconds waitSlice{20};

// A wait for the lock in a thread of its own, blocked in the kernel, so
// that the lock passes to it as soon as the other save lets go: a save
// that only tried now and then would hardly ever find the lock free while
// another process saves one time after the other. When the save gives up
// waiting, the thread lets the lock go again the moment it gets it.
struct Wait {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool abandoned = false;
    bool locked = false;
};

void waitForLock(const std::shared_ptr<Wait>& wait, int fd) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    const std::lock_guard<std::mutex> guard(wait->mutex);
    if (wait->abandoned) {
        ::close(fd); // no save waits for it any more
        return;
    }
    wait->done = true;
    wait->locked = result == 0;
    wait->ended.notify_one();
}

// Locks the descriptor, waiting until the deadline; true when locked. It
// is closed unless locked (by the waiting thread, when that is abandoned).
bool lockUntil(int fd, Clock::time_point deadline, const WhileWaiting& whileWaiting) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK && errno != EINTR) {
        ::close(fd); // no locks here (some network file systems)
        return false;
    }
    const auto state = std::make_shared<Wait>();
    try {
        std::thread(waitForLock, state, fd).detach();
    } catch (const std::system_error&) {
        ::close(fd);
        return false;
    }
    std::unique_lock<std::mutex> guard(state->mutex);
    for (;;) {
        const auto slice = std::min<Clock::time_point>(deadline, Clock::now() + waitSlice);
        if (state->ended.wait_until(guard, slice, [&state] { return state->done; }))
            break;
        if (Clock::now() >= deadline) {
            state->abandoned = true; // the thread closes the descriptor
            return false;
        }
        if (whileWaiting) {
            guard.unlock(); // the thread may finish meanwhile
            const bool goOn = whileWaiting();
            guard.lock();
            if (!goOn && !state->done) {
                state->abandoned = true;
                return false;
            }
        }
    }
    if (!state->locked)
        ::close(fd);
    return state->locked;
}

} // namespace

std::filesystem::path lockFileOf(const std::filesystem::path& file) {
    // Appended piece by piece, as GCC 12 sees overlaps in "." + string.
    std::string name = ".";
    name += file.filename().string();
    name += ".lock";
    return replacementFolder(file) / name;
}

SaveLock::SaveLock(const std::filesystem::path& file, std::chrono::milliseconds wait,
                   const WhileWaiting& whileWaiting) {
    const Clock::time_point deadline = Clock::now() + wait;
    const std::filesystem::path lockFile = lockFileOf(file);
    const int folder = ::open(replacementFolder(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int other = -1;
    if (folder >= 0) {
        if (!lockUntil(folder, deadline, whileWaiting))
            throw SettingsWriteError(file);
        folder_ = folder;
        // Saves of users who cannot read the folder lock this file.
        other = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    } else if (errno == EACCES) {
        // A folder that may be written but not read: the lock file,
        // made by the first save there and left for the next ones.
        other = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                       0644);
        if (other < 0)
            throw SettingsWriteError(file);
    } else {
        throw SettingsWriteError(file); // no folder to save in
    }
    if (other >= 0) {
        if (!lockUntil(other, deadline, whileWaiting)) {
            if (folder_ >= 0)
                ::close(folder_);
            folder_ = -1;
            throw SettingsWriteError(file);
        }
        lockFile_ = other;
    }
}

SaveLock::~SaveLock() {
    if (lockFile_ >= 0)
        ::close(lockFile_);
    if (folder_ >= 0)
        ::close(folder_); // releases the lock
}

} // namespace trelvino::settings
