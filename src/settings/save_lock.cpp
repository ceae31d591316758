// The folder lock of a save (flock on the folder itself).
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

} // namespace

SaveLock::SaveLock(const std::filesystem::path& file, std::chrono::milliseconds wait) {
    const std::filesystem::path folder = replacementFolder(file);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
        ::close(fd); // no locks here (some network file systems)
        return;
    }
    const auto state = std::make_shared<Wait>();
    try {
        std::thread(waitForLock, state, fd).detach();
    } catch (const std::system_error&) {
        ::close(fd);
        throw SettingsWriteError(file);
    }
    std::unique_lock<std::mutex> guard(state->mutex);
    if (!state->ended.wait_for(guard, wait, [&state] { return state->done; })) {
        state->abandoned = true; // the thread closes the folder
        throw SettingsWriteError(file);
    }
    if (state->locked)
        fd_ = fd;
    else
        ::close(fd); // the lock failed otherwise: save unlocked
}

SaveLock::~SaveLock() {
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

} // namespace trelvino::settings
