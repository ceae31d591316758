// Saving as an ordinary user: a file the user made read-only (or cannot
// read, or in a folder the user cannot write) is refused with the write
// error and left exactly as it was. The suite runs as root, who may write
// anything, so each save runs in a child process as the user "nobody".
#include <gtest/gtest.h>

#include <grp.h>
#include <iterator>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "case_name.h"
#include "scratch_folder.h"
#include "settings/ini_file.h"
#include "settings/ini_values.h"
#include "settings/write_error.h"

namespace trelvino::settings {
namespace {

struct User {
    uid_t uid;
    gid_t gid;
};

// The ordinary user the saves run as: "nobody" under root, else the user
// running the tests; nothing when root has no such user.
std::optional<User> ordinaryUser() {
    if (::geteuid() != 0) {
        return User{::geteuid(), ::getegid()};
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        return std::nullopt;
    }
    return User{nobody->pw_uid, nobody->pw_gid};
}

// Runs the save as the user and gives "OK" or the error's message.
std::string saveAs(const User& user, const std::filesystem::path& file) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return "(no pipe)";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        std::string answer = "OK";
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(user.gid, user.gid, user.gid) != 0 ||
             ::setresuid(user.uid, user.uid, user.uid) != 0)) {
            answer = "(cannot become the user)";
        } else {
            try {
                updateIniFile(file,
                              [](IniDocument& d) { writeFlag(d, "Optionen", "OnTop", true); });
            } catch (const std::exception& e) {
                answer = e.what();
            }
        }
        [[maybe_unused]] const ssize_t written = ::write(ends[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return answer;
}

struct AccessCase {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
    bool saved;
};

void PrintTo(const AccessCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveAsOrdinaryUser : public ::testing::TestWithParam<AccessCase> {};

TEST_P(SaveAsOrdinaryUser, WritesOnlyWhatTheUserMayWrite) {
    const std::optional<User> user = ordinaryUser();
    if (!user) {
        GTEST_SKIP() << "no user 'nobody' to run the saves as: the permission tests did not run";
    }
    const AccessCase& c = GetParam();
    test::ScratchFolder scratch;
    const auto folder = scratch / "Trelvino";
    const auto file = folder / "Trelvino.ini";
    std::filesystem::create_directory(folder);
    const std::string old = "; mine\r\n[Optionen]\r\nOnTop=0\r\n";
    test::writeBytes(file, old);
    ASSERT_EQ(::chown(folder.c_str(), user->uid, user->gid), 0);
    ASSERT_EQ(::chown(file.c_str(), user->uid, user->gid), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    ::chmod(scratch.path().c_str(), 0755);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    const std::string answer = saveAs(*user, file);

    ::chmod(folder.c_str(), 0755); // for the checks and the clean-up
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, c.fileMode);
    EXPECT_EQ(after.st_uid, user->uid);
    if (c.saved) {
        EXPECT_EQ(answer, "OK");
        EXPECT_EQ(test::readBytes(file), "; mine\r\n[Optionen]\r\nOnTop=1\r\n");
    } else {
        EXPECT_EQ(answer, "nach " + file.string() + " kann nicht geschrieben werden");
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
        EXPECT_EQ(test::readBytes(file), old);
    }
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"Trelvino"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "a file left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Permissions, SaveAsOrdinaryUser,
    ::testing::Values(AccessCase{"file and folder writable", 0755, 0640, true},
                      AccessCase{"read-only file in a writable folder", 0755, 0444, false},
                      AccessCase{"file the user cannot read", 0755, 0200, false},
                      AccessCase{"writable file in a read-only folder", 0555, 0644, false}),
    trelvino::test::CaseName());

TEST(SaveAsRoot, KeepsTheOwnerAndGroupOfTheOldFile) {
    const std::optional<User> user = ordinaryUser();
    if (::geteuid() != 0 || !user) {
        GTEST_SKIP() << "only root can give a file to another user: the owner test did not run";
    }
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    test::writeBytes(file, "[A]\n");
    ASSERT_EQ(::chown(file.c_str(), user->uid, user->gid), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    updateIniFile(file, [](IniDocument& d) { writeFlag(d, "A", "k", true); });
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, user->uid);
    EXPECT_EQ(info.st_gid, user->gid);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(test::readBytes(file), "[A]\nk=1\n");
}

} // namespace
} // namespace trelvino::settings
