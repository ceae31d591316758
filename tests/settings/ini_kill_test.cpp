// The settings file's place as a separate program sees it, and the file
// surviving a program killed at random moments while it saves.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <poll.h>
#include <random>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

// The saving program, started on the file, once its first save is done.
class SavingProgram {
public:
    explicit SavingProgram(const std::filesystem::path& file) {
        int ends[2];
        if (::pipe(ends) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        ::posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::string runner = emulator;
        std::string program = saveLoop.string();
        std::string command = "save";
        std::string target = file.string();
        char* withEmulator[] = {runner.data(), program.data(), command.data(), target.data(),
                                nullptr};
        char** argv = runner.empty() ? withEmulator + 1 : withEmulator;
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ) != 0) {
            pid_ = -1;
        }
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        pollfd ready{ends[0], POLLIN, 0};
        char word[8] = {};
        saved_ = pid_ > 0 && ::poll(&ready, 1, 10000) == 1 && ::read(ends[0], word, 5) == 5 &&
                 std::string(word) == "saved";
        ::close(ends[0]);
    }
    SavingProgram(const SavingProgram&) = delete;
    SavingProgram& operator=(const SavingProgram&) = delete;
    ~SavingProgram() { kill(); }

    bool saved() const { return saved_; }

    // Kills the program; true when it was still running.
    bool kill() {
        if (pid_ <= 0) {
            return false;
        }
        ::kill(pid_, SIGKILL);
        int status = 0;
        const bool killed = ::waitpid(pid_, &status, 0) == pid_ && WIFSIGNALED(status);
        pid_ = -1;
        return killed;
    }

private:
    pid_t pid_ = -1;
    bool saved_ = false;
};

TEST(KilledWhileSaving, TheFileAlwaysHoldsOneWholeSave) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    const std::string own = "; von Hand\r\n[Alt]\r\nx=1\r\n";
    test::writeBytes(file, own);

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delay(0, 10000); // microseconds
    std::set<std::string> values;
    int kills = 0;
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < stop) {
        SavingProgram program(file);
        ASSERT_TRUE(program.saved()) << "the saving program did not save";
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_TRUE(program.kill()) << "the saving program ended by itself";
        ++kills;

        const std::string bytes = test::readBytes(file);
        ASSERT_EQ(bytes.substr(0, own.size()), own);
        const IniDocument document = IniDocument::parse(bytes);
        const std::optional<std::string> first = document.value("Abschnitt0", "Wert0");
        ASSERT_TRUE(first) << "after kill " << kills;
        for (int section = 0; section < 4; ++section) {
            for (int key = 0; key < 10; ++key) {
                ASSERT_EQ(document.value("Abschnitt" + std::to_string(section),
                                         "Wert" + std::to_string(key)),
                          first)
                    << "after kill " << kills;
            }
        }
        values.insert(*first);
    }
    // Each run left a save of its own.
    EXPECT_EQ(values.size(), static_cast<std::size_t>(kills));
}

} // namespace
} // namespace trelvino::settings
