// Safe replacement of a file: a temporary file in the same folder, written,
// flushed to the disk and renamed over the old one.
#include "settings/ini_replace.h"

#include <atomic>
#include <chrono>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "settings/write_error.h"

namespace trelvino::settings {
namespace {

struct Failure {};

// A temporary file older than this is left over from a save that was killed.
constexpr auto kStaleAge = std::chrono::minutes(10);

std::string temporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

// Removes temporary files of this file that a killed save left behind.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::filesystem::path& target) {
    const std::string prefix = temporaryPrefix(target);
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& entry = it->path();
        std::error_code failed;
        if (!entry.filename().string().starts_with(prefix) || !it->is_regular_file(failed)) {
            continue;
        }
        const auto written = std::filesystem::last_write_time(entry, failed);
        if (!failed && written < now - kStaleAge) {
            std::filesystem::remove(entry, failed);
        }
    }
}

void check(bool ok) {
    if (!ok) {
        throw Failure{};
    }
}

// The file being prepared. While it has no name (Linux O_TMPFILE) a crash
// leaves nothing behind; a name it is given is removed again unless the
// file has been renamed over the target.
class PendingFile {
public:
    PendingFile(const std::filesystem::path& folder, const std::filesystem::path& target)
        : folder_(folder), target_(target) {
        fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            // The file system has no unnamed files: create a named one.
            for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
                const std::filesystem::path name = freshName();
                fd_ = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
                if (fd_ >= 0) {
                    name_ = name;
                }
                check(fd_ >= 0 || errno == EEXIST);
            }
            check(fd_ >= 0);
        }
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!name_.empty()) {
            ::unlink(name_.c_str());
        }
    }

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) {
                continue;
            }
            check(n > 0);
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // Flushes the content to the disk.
    void flush() {
        struct stat old {};
        if (::stat(target_.c_str(), &old) == 0) {
            check(::fchmod(fd_, old.st_mode & 07777) == 0);
        }
        check(::fsync(fd_) == 0);
    }

    // Gives the file its place. An unnamed file is named only now, so that a
    // kill can leave a temporary file behind only in the moment between the
    // two steps.
    void renameOverTarget() {
        if (name_.empty()) {
            giveName();
        }
        check(::rename(name_.c_str(), target_.c_str()) == 0);
        name_.clear();
        const int fd = fd_;
        fd_ = -1;
        ::close(fd); // flushed already; the new content is in place
        // Make the rename itself durable; the new content is in place even
        // when this fails.
        const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }

private:
    std::filesystem::path freshName() const {
        static std::atomic<unsigned> counter{0};
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const std::string suffix = std::to_string(::getpid()) + "-" +
                                   std::to_string(counter++) + "-" + std::to_string(now.tv_nsec);
        return folder_ / (temporaryPrefix(target_) + suffix); // as removeStaleTemporaries expects
    }

    // Links the unnamed file into the folder under a fresh name.
    void giveName() {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path name = freshName();
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = name;
                return;
            }
            check(errno == EEXIST);
        }
        throw Failure{};
    }

    std::filesystem::path folder_;
    std::filesystem::path target_;
    std::filesystem::path name_;
    int fd_ = -1;
};

std::filesystem::path resolvedTarget(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
        const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
        if (!error) {
            return target;
        }
    }
    return file;
}

} // namespace

void replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    try {
        const std::filesystem::path target = resolvedTarget(file);
        std::filesystem::path folder = target.parent_path();
        if (folder.empty()) {
            folder = ".";
        }
        PendingFile pending(folder, target);
        pending.write(bytes);
        pending.flush();
        pending.renameOverTarget();
        removeStaleTemporaries(folder, target);
    } catch (const Failure&) {
        throw SettingsWriteError(file);
    } catch (const std::bad_alloc&) {
        throw SettingsWriteError(file);
    } catch (const std::filesystem::filesystem_error&) {
        throw SettingsWriteError(file);
    }
}

} // namespace trelvino::settings
