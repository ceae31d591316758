// The folder lock of a save (flock on the folder itself).
#include "settings/save_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "settings/ini_replace.h"
#include "settings/write_error.h"

namespace trelvino::settings {

namespace {
constexpr std::chrono::milliseconds retryEvery{10};
}

SaveLock::SaveLock(const std::filesystem::path& file, std::chrono::milliseconds wait) {
    const std::filesystem::path folder = replacementFolder(file);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd); // no locks here (some network file systems)
            return;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            ::close(fd);
            throw SettingsWriteError(file);
        }
        std::this_thread::sleep_for(retryEvery);
    }
}

SaveLock::~SaveLock() {
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

} // namespace trelvino::settings
