// Saving the settings file: created by the first write, replaced in one step,
// left as it was when a save fails, with the error naming the file.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "numbers/errors.h"
#include "scratch_folder.h"
#include "settings/ini_file.h"
#include "settings/ini_values.h"
#include "settings/write_error.h"

namespace trelvino::settings {
namespace {

using Names = std::vector<std::string>;

std::string writeErrorMessage(const std::function<void()>& save) {
    try {
        save();
    } catch (const SettingsWriteError& e) {
        return e.what();
    }
    return "(no error)";
}

std::string expectedMessage(const std::filesystem::path& file) {
    return "nach " + file.string() + " kann nicht geschrieben werden";
}

TEST(UpdateIniFile, FirstWriteCreatesTheFileAndLaterOnesKeepItsKeys) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    updateIniFile(file, [](IniDocument& d) { writeFlag(d, "Optionen", "Tooltips", true); });
    updateIniFile(file, [](IniDocument& d) { writeFlag(d, "Fenster", "Speichern", false); });
    EXPECT_EQ(test::readBytes(file), "[Optionen]\r\nTooltips=1\r\n[Fenster]\r\nSpeichern=0\r\n");
    EXPECT_EQ(folder.names(), Names{"Trelvino.ini"});
}

TEST(UpdateIniFile, WithoutWritesCreatesNothing) {
    test::ScratchFolder folder;
    updateIniFile(folder / "Trelvino.ini", [](IniDocument&) {});
    EXPECT_EQ(folder.names(), Names{});
}

TEST(UpdateIniFile, KeepsTheLinesItDoesNotWrite) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    test::writeBytes(file, "; von Hand\n[Alt]\nx = 1\n[Motorzug]\nRumpfbreite=50\n");
    updateIniFile(file, [](IniDocument& d) {
        writeNumber(d, "Motorzug", "Rumpfbreite", 62.5, ',');
        writeFlag(d, "Motorzug", "Speichern", true);
    });
    EXPECT_EQ(test::readBytes(file),
              "; von Hand\n[Alt]\nx = 1\n[Motorzug]\nRumpfbreite=62,5\nSpeichern=1\n");
}

TEST(UpdateIniFile, AFailingKeyKeepsTheKeysBeforeItAndNoneAfter) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    test::writeBytes(file, "; mine\r\n[Motorzug]\r\nEinbaulaenge=80\r\n");
    try {
        updateIniFile(file, [](IniDocument& d) {
            writeFlag(d, "Motorzug", "Speichern", true);
            writeNumber(d, "Motorzug", "Rumpfbreite", 50, ',');
            throw numbers::ConversionError("");
        });
        FAIL() << "the conversion error was swallowed";
    } catch (const numbers::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'' ist kein gültiger Gleitkommawert");
    }
    EXPECT_EQ(test::readBytes(file),
              "; mine\r\n[Motorzug]\r\nEinbaulaenge=80\r\nSpeichern=1\r\nRumpfbreite=50\r\n");
}

TEST(UpdateIniFile, AnUnwritableFileOutranksAFailingKey) {
    test::ScratchFolder folder;
    const auto file = folder / "kein Ordner" / "Trelvino.ini";
    test::writeBytes(folder / "kein Ordner", "");
    EXPECT_EQ(writeErrorMessage([&] {
                  updateIniFile(file, [](IniDocument& d) {
                      writeFlag(d, "Motorzug", "Speichern", true);
                      throw numbers::ConversionError("x");
                  });
              }),
              expectedMessage(file));
}

struct Unwritable {
    const char* name;
    // Prepares the folder and gives the settings file's path.
    std::filesystem::path (*prepare)(const test::ScratchFolder&);
};

void PrintTo(const Unwritable& c, std::ostream* os) { *os << c.name; }

class UnwritableFile : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableFile, GivesTheMessageWithTheFullPathAndLeavesTheFolderAsItWas) {
    test::ScratchFolder folder;
    const auto file = GetParam().prepare(folder);
    const Names before = folder.names();
    EXPECT_EQ(writeErrorMessage([&] {
                  updateIniFile(file, [](IniDocument& d) { writeFlag(d, "Optionen", "OnTop", true); });
              }),
              expectedMessage(file));
    EXPECT_EQ(folder.names(), before);
}

TEST_P(UnwritableFile, SaveOfADocumentFailsAlike) {
    test::ScratchFolder folder;
    const auto file = GetParam().prepare(folder);
    const Names before = folder.names();
    IniDocument document;
    document.set("Optionen", "OnTop", "1");
    EXPECT_EQ(writeErrorMessage([&] { document.save(file); }), expectedMessage(file));
    EXPECT_EQ(folder.names(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnwritableFile,
    ::testing::Values(
        Unwritable{"folder in place of the file",
                   [](const test::ScratchFolder& f) {
                       std::filesystem::create_directories(f / "Trelvino.ini" / "inner");
                       return f / "Trelvino.ini";
                   }},
        Unwritable{"file in place of the folder",
                   [](const test::ScratchFolder& f) {
                       test::writeBytes(f / "Programme", "");
                       return f / "Programme" / "Trelvino.ini";
                   }},
        Unwritable{"missing folder",
                   [](const test::ScratchFolder& f) { return f / "weg" / "Trelvino.ini"; }}),
    [](const auto& info) { return std::to_string(info.index); });

// Writes beyond this size fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit old_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(SaveOnAFullDisk, KeepsTheOldFileAndLeavesNoTemporaryFile) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    const std::string old = "; mine\n[Spritmix]\nZusatz=Nitro\n";
    test::writeBytes(file, old);
    std::string message;
    {
        FileSizeLimit limit(4096);
        message = writeErrorMessage([&] {
            updateIniFile(file, [](IniDocument& d) {
                writeText(d, "Spritmix", "Zusatz", std::string(20000, 'x'));
            });
        });
    }
    EXPECT_EQ(message, expectedMessage(file));
    EXPECT_EQ(test::readBytes(file), old);
    EXPECT_EQ(folder.names(), Names{"Trelvino.ini"});
}

TEST(Save, KeepsThePermissionsOfTheOldFile) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    test::writeBytes(file, "[A]\n");
    ::chmod(file.c_str(), 0640);
    updateIniFile(file, [](IniDocument& d) { writeFlag(d, "A", "k", true); });
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(Save, NewFileGetsThePermissionsTheUmaskLeaves) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    const mode_t mask = ::umask(022);
    updateIniFile(file, [](IniDocument& d) { writeFlag(d, "A", "k", true); });
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(Save, ThroughASymbolicLinkReplacesTheFileItPointsTo) {
    test::ScratchFolder folder;
    std::filesystem::create_directory(folder / "echt");
    test::writeBytes(folder / "echt" / "settings.ini", "[A]\nk=0\n");
    std::filesystem::create_symlink("echt/settings.ini", folder / "Trelvino.ini");
    updateIniFile(folder / "Trelvino.ini", [](IniDocument& d) { writeFlag(d, "A", "k", true); });
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Trelvino.ini"));
    EXPECT_EQ(test::readBytes(folder / "echt" / "settings.ini"), "[A]\nk=1\n");
    EXPECT_EQ(folder.names(), (Names{"Trelvino.ini", "echt"}));
}

TEST(Save, RemovesTemporaryFilesThatAKilledSaveLeftBehind) {
    test::ScratchFolder folder;
    const auto stale = folder / ".Trelvino.ini.tmp-77-0-1";
    test::writeBytes(stale, "[A]\n");
    std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() -
                                                std::chrono::hours(1));
    test::writeBytes(folder / ".Trelvino.ini.tmp-78-0-1", "[A]\n"); // a save under way
    test::writeBytes(folder / ".andere.ini.tmp-79-0-1", "");        // another file's
    std::filesystem::last_write_time(folder / ".andere.ini.tmp-79-0-1",
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(1));
    updateIniFile(folder / "Trelvino.ini", [](IniDocument& d) { writeFlag(d, "A", "k", true); });
    EXPECT_EQ(folder.names(), (Names{".Trelvino.ini.tmp-78-0-1", ".andere.ini.tmp-79-0-1", "Trelvino.ini"}));
}

TEST(LoadForUpdate, RefusesAFileItCannotRead) {
    test::ScratchFolder folder;
    std::filesystem::create_directory(folder / "Trelvino.ini");
    EXPECT_EQ(writeErrorMessage([&] { IniDocument::loadForUpdate(folder / "Trelvino.ini"); }),
              expectedMessage(folder / "Trelvino.ini"));
}

} // namespace
} // namespace trelvino::settings
