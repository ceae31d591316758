// Where the settings file lives: the choice as a table, and the whole way
// from the running program to the file on disk, run as an ordinary user
// (root may write anywhere, so only another user sees a read-only folder).
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "scratch_folder.h"
#include "settings/settings_place.h"

namespace trelvino::settings {
namespace {

namespace fs = std::filesystem;

// What runs the helper where it is built for another architecture; empty here.
const std::string emulator = TRELVINO_TEST_EMULATOR;

struct PlaceCase {
    const char* name;
    PlaceFacts facts;
    const char* read; // "program" or "user"
    const char* write;
};

void PrintTo(const PlaceCase& row, std::ostream* out) {
    *out << row.name;
}

class ChoosePlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ChoosePlace, PicksTheFiles) {
    const PlaceCase& row = GetParam();
    const SettingsPlace place = choosePlace("/p/Trelvino.ini", "/u/Trelvino.ini", row.facts);
    const auto named = [](const char* which) {
        return fs::path(std::string(which) == "program" ? "/p/Trelvino.ini" : "/u/Trelvino.ini");
    };
    EXPECT_EQ(place.read, named(row.read));
    EXPECT_EQ(place.write, named(row.write));
}

// Facts: program file exists, program folder writable, user file exists,
// program folder is where the package installs it. Whether the file itself
// may be written does not count: a save makes a new file beside it.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoosePlace,
    ::testing::Values(
        PlaceCase{"no_file_writable_folder_is_portable", {false, true, false}, "program", "program"},
        PlaceCase{"writable_file_in_a_writable_folder_is_portable", {true, true, true}, "program", "program"},
        PlaceCase{"portable_wins_over_a_user_file", {false, true, true}, "program", "program"},
        PlaceCase{"read_only_folder_uses_the_user_folder", {false, false, false}, "user", "user"},
        PlaceCase{"read_only_file_is_read_until_the_user_file_exists", {true, false, false}, "program", "user"},
        PlaceCase{"read_only_file_in_a_writable_folder_stays_portable", {true, true, false}, "program", "program"},
        PlaceCase{"user_file_replaces_the_read_only_file", {true, false, true}, "user", "user"},
        // The save makes a new file beside the old one: the folder decides.
        PlaceCase{"writable_file_in_a_read_only_folder_is_read_only", {true, false, false}, "program", "user"},
        // Root may write /usr/bin; the package's program folder is never portable.
        PlaceCase{"installed_folder_uses_the_user_folder", {false, true, false, true}, "user", "user"},
        PlaceCase{"installed_folder_reads_a_file_there", {true, true, false, true}, "program", "user"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A program folder holding a copy of the helper program, a home folder owned
// by the user `nobody`, and runs of the helper as that user.
class PlaceAsUser : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to run the program as another user";
        if (std::system("command -v setpriv >/dev/null && id nobody >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "needs setpriv and the user nobody";
        fs::permissions(root.path(), fs::perms(0755));
        fs::create_directory(program);
        fs::copy_file(TRELVINO_PLACE_TOOL, program / "place_tool");
        fs::create_directory(home);
        giveToNobody(home);
    }

    static void giveToNobody(const fs::path& path) {
        ASSERT_EQ(std::system(("chown nobody:nogroup '" + path.string() + "'").c_str()), 0);
    }

    // Runs the helper as nobody with only HOME (and the given variables) set;
    // its output, and its exit status in `status`.
    std::string run(const std::string& arguments, const std::string& variables = "") {
        const std::string command = "setpriv --reuid=nobody --regid=nogroup --clear-groups "
                                    "env -i HOME='" +
                                    home.string() + "' " + variables + " " + emulator + " '" +
                                    (program / "place_tool").string() + "' " + arguments;
        FILE* output = ::popen(command.c_str(), "r");
        std::string text;
        char buffer[4096];
        while (output && std::fgets(buffer, sizeof buffer, output))
            text += buffer;
        status = output ? ::pclose(output) : -1;
        return text;
    }

    test::ScratchFolder root;
    const fs::path program = root / "programm";
    const fs::path home = root / "heim";
    const fs::path beside = program / "Trelvino.ini";
    const fs::path inHome = home / ".config" / "trelvino" / "Trelvino.ini";
    int status = -1;
};

TEST_F(PlaceAsUser, AFolderTheUserMayWriteKeepsTheFileBesideTheProgram) {
    giveToNobody(program);
    EXPECT_EQ(run("set Farbe blau"), "");
    EXPECT_EQ(test::readBytes(beside), "[Test]\r\nFarbe=blau\r\n");
    EXPECT_FALSE(fs::exists(home / ".config"));
}

TEST_F(PlaceAsUser, AReadOnlyFolderPutsTheFileIntoTheUsersConfigFolder) {
    EXPECT_EQ(run("where"), inHome.string() + "\n" + inHome.string() + "\n");
    EXPECT_EQ(run("get Farbe"), "(none)\n"); // no file yet: nothing is created by reading
    EXPECT_FALSE(fs::exists(home / ".config"));

    EXPECT_EQ(run("set Farbe blau"), "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(run("get Farbe"), "blau\n");
    EXPECT_FALSE(fs::exists(beside));
    struct stat folder {};
    ASSERT_EQ(::stat(inHome.parent_path().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(PlaceAsUser, XdgConfigHomeNamesTheConfigFolderWhenAbsolute) {
    const fs::path config = home / "konfig";
    run("set Farbe blau", "XDG_CONFIG_HOME='" + config.string() + "'");
    EXPECT_EQ(test::readBytes(config / "trelvino" / "Trelvino.ini"), "[Test]\r\nFarbe=blau\r\n");
    run("set Form rund", "XDG_CONFIG_HOME=konfig"); // relative: ignored
    EXPECT_EQ(test::readBytes(inHome), "[Test]\r\nForm=rund\r\n");
}

TEST_F(PlaceAsUser, AReadOnlyFileBesideTheProgramIsReadAndItsKeysCarriedOver) {
    test::writeBytes(beside, "[Test]\nFarbe=rot\nForm=rund\n");
    EXPECT_EQ(run("get Farbe"), "rot\n");
    EXPECT_EQ(run("set Farbe gruen"), "");
    EXPECT_EQ(test::readBytes(inHome), "[Test]\nFarbe=gruen\nForm=rund\n");
    EXPECT_EQ(test::readBytes(beside), "[Test]\nFarbe=rot\nForm=rund\n");
    EXPECT_EQ(run("get Farbe"), "gruen\n");
}

TEST_F(PlaceAsUser, AFileTheUserMayWriteInAReadOnlyFolderIsReadAndNotReplaced) {
    // The save could not put a new file beside it; it goes to the user's folder.
    test::writeBytes(beside, "[Test]\nFarbe=rot\n");
    giveToNobody(beside);
    EXPECT_EQ(run("set Form rund"), "");
    EXPECT_EQ(test::readBytes(inHome), "[Test]\nFarbe=rot\nForm=rund\n");
    EXPECT_EQ(test::readBytes(beside), "[Test]\nFarbe=rot\n");
}

TEST_F(PlaceAsUser, AConfigFolderThatCannotBeMadeGivesTheWriteError) {
    const fs::path blocked = home / "gesperrt";
    fs::create_directory(blocked); // root's, not nobody's
    EXPECT_EQ(run("set Farbe blau", "XDG_CONFIG_HOME='" + blocked.string() + "'"),
              "nach " + (blocked / "trelvino" / "Trelvino.ini").string() +
                  " kann nicht geschrieben werden\n");
    EXPECT_EQ(status != 0, true);
}

} // namespace
} // namespace trelvino::settings
