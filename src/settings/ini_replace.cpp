// Safe replacement of a file: a temporary file in the same folder, written,
// flushed to the disk and renamed over the old one.
#include "settings/ini_replace.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "settings/write_error.h"

namespace trelvino::settings {
namespace {

struct Failure {};

// A temporary file older than this is left over even when the process its
// name gives is running (the number has been given to another process).
constexpr auto staleAge = std::chrono::minutes(10);

// Appended piece by piece: GCC 12 at -O3 sees an overlap that is not there
// in "." + a temporary string (-Wrestrict).
std::string temporaryPrefix(const std::filesystem::path& target) {
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += ".tmp-";
    return prefix;
}

// The process number in the name of one of our temporary files
// ("<prefix><pid>-<counter>-<nanoseconds>"), or nothing when the name is not
// of that form.
std::optional<pid_t> temporaryOwner(const std::string& name, const std::string& prefix) {
    if (!name.starts_with(prefix))
        return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    long long numbers[3] = {};
    const char* at = rest.data();
    const char* end = rest.data() + rest.size();
    for (int i = 0; i < 3; ++i) {
        const auto [stop, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc() || stop == at ||
            (i < 2 ? stop == end || *stop != '-' : stop != end))
            return std::nullopt;
        at = stop + 1;
    }
    if (numbers[0] <= 0 || numbers[0] > std::numeric_limits<pid_t>::max())
        return std::nullopt;
    return static_cast<pid_t>(numbers[0]);
}

// True when no save of another running process can be under way in it.
bool isLeftOver(const std::filesystem::directory_entry& entry, pid_t owner) {
    if (owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH))
        return true; // this process saves nothing now; that one has ended
    std::error_code failed;
    const auto written = std::filesystem::last_write_time(entry.path(), failed);
    return !failed && written < std::filesystem::file_time_type::clock::now() - staleAge;
}

// Removes the temporary files of this file that a killed save left behind.
void removeLeftovers(const std::filesystem::path& folder, const std::filesystem::path& target) {
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code failed;
        const std::optional<pid_t> owner = temporaryOwner(it->path().filename().string(), prefix);
        if (owner && it->is_regular_file(failed) && isLeftOver(*it, *owner))
            std::filesystem::remove(it->path(), failed);
    }
}

void check(bool ok) {
    if (!ok)
        throw Failure{};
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
                if (fd_ >= 0)
                    name_ = name;
                check(fd_ >= 0 || errno == EEXIST);
            }
            check(fd_ >= 0);
        }
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.empty())
            ::unlink(name_.c_str());
    }

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR)
                continue;
            check(n > 0);
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // Flushes the content to the disk. The new file takes the old one's
    // owner and group where this process may give them (the group alone
    // where only that is allowed), then its permission bits.
    void flush() {
        struct stat old {};
        if (::stat(target_.c_str(), &old) == 0) {
            if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
                [[maybe_unused]] const int ignored =
                    ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
            }
            check(::fchmod(fd_, old.st_mode & 07777) == 0);
        }
        check(::fsync(fd_) == 0);
    }

    // Gives the file its place. An unnamed file is named only now, so that a
    // kill can leave a temporary file behind only in the moment between the
    // two steps.
    void renameOverTarget() {
        if (name_.empty())
            giveName();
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
        const std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                                   "-" + std::to_string(now.tv_nsec);
        return folder_ / (temporaryPrefix(target_) + suffix); // as temporaryOwner reads it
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

// The file a path names, symbolic links followed, also a link to a file
// that does not exist yet (which is then created). Failure for a loop.
std::filesystem::path resolvedTarget(std::filesystem::path file) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0) {
            check(errno == ENOENT);
            return file;
        }
        if (!S_ISLNK(info.st_mode))
            return file;
        const std::filesystem::path link = std::filesystem::read_symlink(file);
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    throw Failure{};
}

// The user who runs the program must be allowed to write an existing file:
// one made read-only is refused, not replaced (the folder's permission
// alone would allow the rename).
void checkWritable(const std::filesystem::path& target) {
    if (::faccessat(AT_FDCWD, target.c_str(), F_OK, AT_EACCESS) != 0)
        return; // a new file
    check(::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0);
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    check(fd >= 0);
    ::close(fd);
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

} // namespace

void replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    try {
        const std::filesystem::path target = resolvedTarget(file);
        const std::filesystem::path folder = folderOf(target);
        checkWritable(target);
        PendingFile pending(folder, target);
        pending.write(bytes);
        pending.flush();
        pending.renameOverTarget();
        removeLeftovers(folder, target);
    } catch (const Failure&) {
        throw SettingsWriteError(file);
    } catch (const std::bad_alloc&) {
        throw SettingsWriteError(file);
    } catch (const std::filesystem::filesystem_error&) {
        throw SettingsWriteError(file);
    }
}

} // namespace trelvino::settings

namespace trelvino::settings {

std::filesystem::path replacementFolder(const std::filesystem::path& file) {
    try {
        return folderOf(resolvedTarget(file));
    } catch (...) {
        return folderOf(file); // a loop of links: the save fails on its own
    }
}

void removeLeftoverTemporaries(const std::filesystem::path& file) {
    try {
        const std::filesystem::path target = resolvedTarget(file);
        removeLeftovers(folderOf(target), target);
    } catch (...) {
        // Nothing to tidy where the file cannot be reached.
    }
}

} // namespace trelvino::settings
