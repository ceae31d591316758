// The settings file's place as a separate program sees it, and the file
// surviving a program killed at each step of its save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "scratch_folder.h"
#include "settings/ini_document.h"

extern char** environ;

namespace trelvino::settings {
namespace {

const std::filesystem::path saveLoop = TRELVINO_SAVE_LOOP;
// What runs the helper where it is built for another architecture; empty here.
const std::string emulator = TRELVINO_TEST_EMULATOR;

TEST(SettingsPath, IsBesideTheRealExecutableNotTheWorkingFolder) {
    test::ScratchFolder folder;
    std::filesystem::create_symlink(saveLoop, folder / "verknuepft");
    const std::string command =
        "cd '" + folder.path().string() + "' && " + emulator + " ./verknuepft path";
    FILE* output = ::popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    char line[4096] = {};
    const bool read = std::fgets(line, sizeof line, output) != nullptr;
    ASSERT_EQ(::pclose(output), 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(line),
              (std::filesystem::canonical(saveLoop).parent_path() / "Trelvino.ini").string() +
                  "\n");
}

// The helper's second save, killed just before its `step`-th file call:
// the names of the calls it made, and whether it was killed (it says
// "done" when its save ended before that step).
struct KilledSave {
    std::vector<std::string> calls;
    bool killed = false;
};

KilledSave saveKilledAt(const std::filesystem::path& file, int step) {
    KilledSave run;
    int ends[2];
    if (::pipe(ends) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, ends[0]);
    std::string runner = emulator;
    std::string program = saveLoop.string();
    std::string command = "kill";
    std::string target = file.string();
    std::string at = std::to_string(step);
    char* withEmulator[] = {runner.data(), program.data(), command.data(),
                            target.data(), at.data(),      nullptr};
    char** argv = runner.empty() ? withEmulator + 1 : withEmulator;
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) {
        pid = -1;
    }
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    std::string output;
    pollfd ready{ends[0], POLLIN, 0};
    char buffer[512];
    for (ssize_t n = 1; pid > 0 && n > 0 && ::poll(&ready, 1, 10000) == 1;) {
        n = ::read(ends[0], buffer, sizeof buffer);
        output.append(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    ::close(ends[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid) {
        run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    for (std::size_t at = 0, end; (end = output.find('\n', at)) != std::string::npos;
         at = end + 1) {
        run.calls.push_back(output.substr(at, end - at));
    }
    return run;
}

// A kill at any point of a save leaves one whole save in the file: the old
// one up to the rename that puts the new file in place, the new one from
// then on; the lines the user wrote stay either way. Each file call of the
// save is a kill point in turn, the same ones on every run.
TEST(KilledWhileSaving, TheFileHoldsTheOldSaveUntilTheRenameAndTheNewOneAfter) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    const std::string own = "; von Hand\r\n[Alt]\r\nx=1\r\n";
    const std::string filler(120, '#');

    int killedBeforeRename = 0;
    int killedAfterRename = 0;
    for (int step = 1;; ++step) {
        ASSERT_LE(step, 200) << "the save did not end";
        test::writeBytes(file, own);
        const KilledSave run = saveKilledAt(file, step);
        const bool renamed =
            std::find(run.calls.begin(), run.calls.end(), "rename") != run.calls.end();
        if (!run.killed) {
            ASSERT_FALSE(run.calls.empty());
            EXPECT_EQ(run.calls.back(), "done");
            EXPECT_TRUE(renamed) << "the save never renamed its file";
            EXPECT_EQ(run.calls.size(), static_cast<std::size_t>(step)); // each call and "done"
            break;
        }
        ASSERT_EQ(run.calls.size(), static_cast<std::size_t>(step - 1))
            << "killed at step " << step;
        ++(renamed ? killedAfterRename : killedBeforeRename);

        const std::string bytes = test::readBytes(file);
        ASSERT_EQ(bytes.substr(0, own.size()), own) << "killed at step " << step;
        const IniDocument document = IniDocument::parse(bytes);
        const std::string expected = (renamed ? "second" : "first") + filler;
        for (int section = 0; section < 4; ++section) {
            for (int key = 0; key < 10; ++key) {
                ASSERT_EQ(document.value("Abschnitt" + std::to_string(section),
                                         "Wert" + std::to_string(key)),
                          expected)
                    << "killed at step " << step << " after "
                    << ::testing::PrintToString(run.calls);
            }
        }
    }
    // Kills fell on both sides of the rename.
    EXPECT_GT(killedBeforeRename, 0);
    EXPECT_GT(killedAfterRename, 0);
}

} // namespace
} // namespace trelvino::settings
