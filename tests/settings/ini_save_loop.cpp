// Helper program of the settings tests.
//   ini_save_loop path              prints where the settings file is
//   ini_save_loop kill FILE STEP    saves FILE once, then saves it again
//                                   and dies by SIGKILL just before the
//                                   STEP-th file call of that second save
//                                   (counted from 1); prints the name of
//                                   each call it makes, and "done" when the
//                                   second save ends before that step
// Every key of one save gets the same value: "first…" or "second…".
// The file calls of the settings library are counted through the linker's
// --wrap of each of them (see CMakeLists.txt), so that a kill falls on the
// same point of the save on every run.
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

#include "settings/ini_file.h"
#include "settings/ini_values.h"

extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* bytes, size_t count);
int __real_close(int fd);
int __real_fchown(int fd, uid_t owner, gid_t group);
int __real_fchmod(int fd, mode_t mode);
int __real_fsync(int fd);
int __real_flock(int fd, int operation);
int __real_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);
int __real_mkdir(const char* path, mode_t mode);
}

namespace {

long killAt = 0; // the step to die at; 0 while nothing is counted
long steps = 0;

// One file call: the program dies before it when it is the chosen one, and
// names it otherwise (unbuffered, so that a kill loses no name).
void step(std::string_view name) {
    if (killAt == 0)
        return;
    if (++steps == killAt)
        ::raise(SIGKILL);
    std::string line(name);
    line += '\n';
    __real_write(STDOUT_FILENO, line.data(), line.size());
}

} // namespace

extern "C" {
int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = static_cast<mode_t>(va_arg(rest, int));
        va_end(rest);
    }
    step("open");
    return __real_open(path, flags, mode);
}
ssize_t __wrap_write(int fd, const void* bytes, size_t count) {
    step("write");
    return __real_write(fd, bytes, count);
}
int __wrap_close(int fd) {
    step("close");
    return __real_close(fd);
}
int __wrap_fchown(int fd, uid_t owner, gid_t group) {
    step("fchown");
    return __real_fchown(fd, owner, group);
}
int __wrap_fchmod(int fd, mode_t mode) {
    step("fchmod");
    return __real_fchmod(fd, mode);
}
int __wrap_fsync(int fd) {
    step("fsync");
    return __real_fsync(fd);
}
int __wrap_flock(int fd, int operation) {
    step("flock");
    return __real_flock(fd, operation);
}
int __wrap_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    step("linkat");
    return __real_linkat(fromFolder, from, toFolder, to, flags);
}
int __wrap_rename(const char* from, const char* to) {
    step("rename");
    return __real_rename(from, to);
}
int __wrap_unlink(const char* path) {
    step("unlink");
    return __real_unlink(path);
}
int __wrap_mkdir(const char* path, mode_t mode) {
    step("mkdir");
    return __real_mkdir(path, mode);
}
}

int main(int argc, char** argv) {
    using namespace trelvino::settings;
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "path" && argc == 2) {
        std::printf("%s\n", settingsPath().c_str());
        return 0;
    }
    if (command != "kill" || argc != 4 || std::atol(argv[3]) < 1) {
        std::fprintf(stderr, "usage: ini_save_loop path | kill FILE STEP\n");
        return 2;
    }
    const std::string filler(120, '#');
    const auto save = [&](const std::string& value) {
        updateIniFile(argv[2], [&value](IniDocument& document) {
            for (int section = 0; section < 4; ++section) {
                for (int key = 0; key < 10; ++key) {
                    writeText(document, "Abschnitt" + std::to_string(section),
                              "Wert" + std::to_string(key), value);
                }
            }
        });
    };
    save("first" + filler);
    killAt = std::atol(argv[3]);
    save("second" + filler);
    killAt = 0;
    std::printf("done\n");
    return 0;
}
