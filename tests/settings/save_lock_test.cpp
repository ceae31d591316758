// A save waits for the save of another process and goes on once it ends;
// one that cannot have the lock within a few seconds gives the write error
// and leaves the file as it was; a lock leaves no file of its own in a
// folder it can read, and honours the lock file of the saves of users who
// cannot.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "scratch_folder.h"
#include "settings/ini_file.h"
#include "settings/ini_values.h"
#include "settings/save_lock.h"
#include "settings/write_error.h"

namespace trelvino::settings {
namespace {

using Clock = std::chrono::steady_clock;

// The lock another process's save holds: a lock of the folder through a
// descriptor of its own, which the kernel treats as another holder.
class OtherSave {
public:
    explicit OtherSave(const std::filesystem::path& folderOrLockFile)
        : fd_(::open(folderOrLockFile.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OtherSave() { end(); }
    OtherSave(const OtherSave&) = delete;
    OtherSave& operator=(const OtherSave&) = delete;
    bool lock() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
    void end() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

void setWidth(const std::filesystem::path& file, const char* value) {
    updateIniFile(file,
                  [value](IniDocument& d) { writeText(d, "Motorzug", "Rumpfbreite", value); });
}

TEST(SaveLock, ASaveWaitsForTheOtherSaveAndThenSetsItsKey) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    test::writeBytes(file, "[Motorzug]\r\nRumpfbreite=50\r\n");
    OtherSave other(folder.path());
    ASSERT_TRUE(other.lock());
    std::thread ending([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.end();
    });
    const auto start = Clock::now();
    setWidth(file, "64");
    const auto waited = Clock::now() - start;
    ending.join();
    EXPECT_GE(waited, std::chrono::milliseconds(250));
    EXPECT_EQ(test::readBytes(file), "[Motorzug]\r\nRumpfbreite=64\r\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Trelvino.ini"});
}

TEST(SaveLock, ALockThatStaysTakenGivesTheWriteErrorAndChangesNothing) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    const std::string old = "; mine\r\n[Motorzug]\r\nRumpfbreite=50\r\n";
    test::writeBytes(file, old);
    OtherSave other(folder.path());
    ASSERT_TRUE(other.lock());
    const auto start = Clock::now();
    try {
        setWidth(file, "64");
        ADD_FAILURE() << "saved while another save held the lock";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "nach " + file.string() + " kann nicht geschrieben werden");
    }
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, saveLockWait);
    EXPECT_LT(waited, saveLockWait + std::chrono::seconds(2));
    EXPECT_EQ(test::readBytes(file), old);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Trelvino.ini"});
}

TEST(SaveLock, IsTakenInTheFolderALinkPointsTo) {
    test::ScratchFolder folder;
    std::filesystem::create_directory(folder / "echt");
    std::filesystem::create_symlink("echt/Trelvino.ini", folder / "Trelvino.ini");
    OtherSave other(folder / "echt");
    ASSERT_TRUE(other.lock());
    EXPECT_THROW(SaveLock(folder / "Trelvino.ini", std::chrono::milliseconds(50)),
                 SettingsWriteError);
    other.end();
    EXPECT_TRUE(SaveLock(folder / "Trelvino.ini", std::chrono::milliseconds(50)).locked());
}

TEST(SaveLock, HonoursTheLockFileOfSavesInAFolderTheyCannotRead) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    test::writeBytes(file, "[Motorzug]\r\nRumpfbreite=50\r\n");
    test::writeBytes(lockFileOf(file), "");
    EXPECT_EQ(lockFileOf(file), folder / ".Trelvino.ini.lock");
    OtherSave other(lockFileOf(file));
    ASSERT_TRUE(other.lock());
    EXPECT_THROW(SaveLock(file, std::chrono::milliseconds(50)), SettingsWriteError);
    other.end();
    EXPECT_TRUE(SaveLock(file, std::chrono::milliseconds(50)).locked());
}

TEST(SaveLock, AWaitEndsWhenWhileWaitingSaysSo) {
    test::ScratchFolder folder;
    OtherSave other(folder.path());
    ASSERT_TRUE(other.lock());
    int passes = 0;
    const auto start = Clock::now();
    EXPECT_THROW(
        SaveLock(folder / "Trelvino.ini", saveLockWait, [&passes] { return ++passes < 3; }),
        SettingsWriteError);
    EXPECT_EQ(passes, 3);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
}

} // namespace
} // namespace trelvino::settings
