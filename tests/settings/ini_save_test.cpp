// Saving the settings file: created by the first write, replaced in one step,
// left as it was when a save fails, with the error naming the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "numbers/errors.h"
#include "scratch_folder.h"
#include "settings/ini_file.h"
#include "settings/ini_replace.h"
#include "settings/ini_values.h"
#include "settings/write_error.h"

namespace trelvino::settings {
namespace {

using Names = std::vector<std::string>;

// Exercises saving from the caller's side: updateIniFile loads a document, lets a function set
// keys and writes the result, and replaceFile writes ready bytes. The tests then look at the
// file's bytes, its permissions and the names left in its folder, so a forgotten temporary file
// shows up as well. Failures go through writeErrorMessage, which catches SettingsWriteError alone;
// any other exception fails the test, and a save that raises nothing yields "(no error)", which
// matches no expected message. Some tests change process-wide state such as the umask or the file
// size limit and put it back, and the memory limit is set in a child process.
std::string writeErrorMessage(const std::function<void()>& save) {
    try {
        save();
    } catch (const SettingsWriteError& e) {
        return e.what();
    }
    return "(no error)";
}

// Compared with the whole of what(), so the message must hold the full path and end without a full
// stop.
std::string expectedMessage(const std::filesystem::path& file) {
    return "nach " + file.string() + " kann nicht geschrieben werden";
}

// The second update must load what the first one stored; otherwise the section Optionen would be
// lost.
TEST(UpdateIniFile, FirstWriteCreatesTheFileAndLaterOnesKeepItsKeys) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    updateIniFile(file, [](IniDocument& d) { writeFlag(d, "Optionen", "Tooltips", true); });
    updateIniFile(file, [](IniDocument& d) { writeFlag(d, "Fenster", "Speichern", false); });
    // A new file gets CR LF line ends, and a new section goes after those already there.
    EXPECT_EQ(test::readBytes(file), "[Optionen]\r\nTooltips=1\r\n[Fenster]\r\nSpeichern=0\r\n");
    // The list of names is exact, so a temporary file left by either save would fail here.
    EXPECT_EQ(folder.names(), Names{"Trelvino.ini"});
}

// A function that sets nothing leads to no file, not even an empty one.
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
        // The comma is the decimal sign, so 62.5 is stored as 62,5. The untouched "x = 1" keeps
        // its blanks, and the added key ends in LF like the rest of the file.
        writeNumber(d, "Motorzug", "Rumpfbreite", 62.5, ',');
        writeFlag(d, "Motorzug", "Speichern", true);
    });
    EXPECT_EQ(test::readBytes(file),
              "; von Hand\n[Alt]\nx = 1\n[Motorzug]\nRumpfbreite=62,5\nSpeichern=1\n");
}

// When the function throws a ConversionError, the keys set until then are still saved, and the
// exception then reaches the caller unchanged.
TEST(UpdateIniFile, AFailingKeyKeepsTheKeysBeforeItAndNoneAfter) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    test::writeBytes(file, "; mine\r\n[Motorzug]\r\nEinbaulaenge=80\r\n");
    try {
        updateIniFile(file, [](IniDocument& d) {
            writeFlag(d, "Motorzug", "Speichern", true);
            writeNumber(d, "Motorzug", "Rumpfbreite", 50, ',');
            // Stands for a key whose text cannot be converted; the two keys above it must be in
            // the file afterwards.
            throw numbers::ConversionError("");
        });
        FAIL() << "the conversion error was swallowed";
    } catch (const numbers::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'' ist kein gültiger Gleitkommawert");
    }
    EXPECT_EQ(test::readBytes(file),
              "; mine\r\n[Motorzug]\r\nEinbaulaenge=80\r\nSpeichern=1\r\nRumpfbreite=50\r\n");
}

// Running out of memory is handled unlike a conversion error: Speichern was already set, yet
// nothing is saved, and the caller gets a SettingsWriteError in place of bad_alloc.
TEST(UpdateIniFile, RunningOutOfMemorySavesNothingAndGivesTheWriteError) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    test::writeBytes(file, "[Motorzug]\r\nRumpfbreite=80\r\n");
    EXPECT_EQ(writeErrorMessage([&] {
                  updateIniFile(file, [](IniDocument& d) {
                      writeFlag(d, "Motorzug", "Speichern", true);
                      throw std::bad_alloc();
                  });
              }),
              expectedMessage(file));
    EXPECT_EQ(test::readBytes(file), "[Motorzug]\r\nRumpfbreite=80\r\n");
}

// Two things go wrong here, the conversion and the save of the keys before it. The caller hears of
// the save, since writeErrorMessage would let a ConversionError through and fail the test.
TEST(UpdateIniFile, AnUnwritableFileOutranksAFailingKey) {
    test::ScratchFolder folder;
    const auto file = folder / "kein Ordner" / "Trelvino.ini";
    // A plain file takes the folder's name, so no path below it can be opened.
    test::writeBytes(folder / "kein Ordner", "");
    EXPECT_EQ(writeErrorMessage([&] {
                  updateIniFile(file, [](IniDocument& d) {
                      writeFlag(d, "Motorzug", "Speichern", true);
                      throw numbers::ConversionError("x");
                  });
              }),
              expectedMessage(file));
}

// One way to make a save fail. prepare is a plain function pointer, so the lambdas given for it
// cannot capture anything.
struct Unwritable {
    const char* name;
    // Prepares the folder and gives the settings file's path.
    std::filesystem::path (*prepare)(const test::ScratchFolder&);
};

void PrintTo(const Unwritable& c, std::ostream* os) {
    *os << c.name;
}

class UnwritableFile : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableFile, GivesTheMessageWithTheFullPathAndLeavesTheFolderAsItWas) {
    test::ScratchFolder folder;
    const auto file = GetParam().prepare(folder);
    // Taken after prepare, so that the comparison at the end shows only what the save itself left
    // or removed.
    const Names before = folder.names();
    EXPECT_EQ(writeErrorMessage([&] {
                  updateIniFile(file,
                                [](IniDocument& d) { writeFlag(d, "Optionen", "OnTop", true); });
              }),
              expectedMessage(file));
    EXPECT_EQ(folder.names(), before);
}

// Goes to replaceFile directly, without loading first, so the error must come from the writing
// step itself.
TEST_P(UnwritableFile, SaveOfADocumentFailsAlike) {
    test::ScratchFolder folder;
    const auto file = GetParam().prepare(folder);
    const Names before = folder.names();
    IniDocument document;
    document.set("Optionen", "OnTop", "1");
    EXPECT_EQ(writeErrorMessage([&] { replaceFile(file, document.takeBytes()); }),
              expectedMessage(file));
    EXPECT_EQ(folder.names(), before);
}

// The cases are numbered by index because their names contain blanks, which googletest does not
// allow in test names.
INSTANTIATE_TEST_SUITE_P(Places, UnwritableFile,
                         ::testing::Values(Unwritable{"folder in place of the file",
                                                      [](const test::ScratchFolder& f) {
                                                          // rename cannot put a file in place of a folder, and
                                                          // the inner folder keeps the outer one from being
                                                          // empty.
                                                          std::filesystem::create_directories(
                                                              f / "Trelvino.ini" / "inner");
                                                          return f / "Trelvino.ini";
                                                      }},
                                           Unwritable{"file in place of the folder",
                                                      [](const test::ScratchFolder& f) {
                                                          test::writeBytes(f / "Programme", "");
                                                          return f / "Programme" / "Trelvino.ini";
                                                      }},
                                           Unwritable{"missing folder",
                                                      [](const test::ScratchFolder& f) {
                                                          // The save does not create missing folders: the list
                                                          // of names must stay empty.
                                                          return f / "weg" / "Trelvino.ini";
                                                      }}),
                         [](const auto& info) { return std::to_string(info.index); });

// Writes beyond this size fail as on a full disk.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so keep the object's life as short as the save under
    // test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process; once it is ignored, a write past the limit fails
        // with an error the save can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the old values so that only the soft limit drops. The hard limit stays,
        // which lets the destructor raise the soft one again without special rights.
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
        // The value of 20000 characters cannot fit in 4096 bytes, so the save fails on the way.
        // The block ends the limit before the checks read files or print.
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

// The save puts a new file in place of the old one, so the mode has to be carried over. 0640
// differs from the 0644 a new file gets under umask 022, so a lost mode would show.
TEST(Save, KeepsThePermissionsOfTheOldFile) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    test::writeBytes(file, "[A]\n");
    ::chmod(file.c_str(), 0640);
    updateIniFile(file, [](IniDocument& d) { writeFlag(d, "A", "k", true); });
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits from st_mode and leaves the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(Save, NewFileGetsThePermissionsTheUmaskLeaves) {
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    // Fixes the umask so that the result does not depend on who runs the test: 0666 without 022 is
    // 0644. The old mask is put back right after the save.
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
    // The target is relative and counts from the link's own folder, not from the working folder.
    std::filesystem::create_symlink("echt/settings.ini", folder / "Trelvino.ini");
    updateIniFile(folder / "Trelvino.ini", [](IniDocument& d) { writeFlag(d, "A", "k", true); });
    // A rename onto the link's own path would turn the link into a plain file and leave the target
    // with k=0.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Trelvino.ini"));
    EXPECT_EQ(test::readBytes(folder / "echt" / "settings.ini"), "[A]\nk=1\n");
    EXPECT_EQ(folder.names(), (Names{"Trelvino.ini", "echt"}));
}

TEST(Save, ThroughADanglingSymbolicLinkCreatesTheFileItNames) {
    test::ScratchFolder folder;
    std::filesystem::create_directory(folder / "echt");
    // The folder echt exists but neu.ini does not, so the save has to follow the link by its text
    // to learn where the new file belongs.
    std::filesystem::create_symlink("echt/neu.ini", folder / "Trelvino.ini");
    updateIniFile(folder / "Trelvino.ini", [](IniDocument& d) { writeFlag(d, "A", "k", true); });
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Trelvino.ini"));
    EXPECT_EQ(test::readBytes(folder / "echt" / "neu.ini"), "[A]\r\nk=1\r\n");
    EXPECT_EQ(folder.names(), (Names{"Trelvino.ini", "echt"}));
}

TEST(Save, ThroughALinkLoopGivesTheWriteError) {
    test::ScratchFolder folder;
    // The link points to itself, so following it never reaches a file.
    std::filesystem::create_symlink("Trelvino.ini", folder / "Trelvino.ini");
    EXPECT_EQ(writeErrorMessage([&] {
                  updateIniFile(folder / "Trelvino.ini",
                                [](IniDocument& d) { writeFlag(d, "A", "k", true); });
              }),
              expectedMessage(folder / "Trelvino.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Trelvino.ini"));
}

// The number of a process that has ended.
pid_t endedProcess() {
    // The child leaves through _exit, which skips the exit handlers and buffered output copied
    // from the parent. The wait matters too: until it is collected, an ended child still holds its
    // process number.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

// Temporary files beside the settings file: those a killed save left are
// removed whatever their age; one a running program is writing, and every
// other program's file, stay.
TEST(LeftoverTemporaries, AreRemovedAtTheNextSaveOrStart) {
    // The same leftovers must go whether the program starts or saves, so both ways share one
    // expected list.
    for (const bool atStart : {false, true}) {
        test::ScratchFolder folder;
        const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        const std::string ended = std::to_string(endedProcess());
        // The parent process is alive while the test runs, so its number serves as that of a
        // running program.
        const std::string running = std::to_string(::getppid());
        const std::string own = std::to_string(::getpid());
        for (const std::string& name :
             {".Trelvino.ini.tmp-" + ended + "-0-1", ".Trelvino.ini.tmp-" + own + "-3-4",
              ".Trelvino.ini.tmp-" + running + "-0-1", ".Trelvino.ini.tmp-" + running + "-0-2",
              ".andere.ini.tmp-" + ended + "-0-1", ".Trelvino.ini.tmp-" + ended + "-x",
              ".Trelvino.ini.tmp-" + ended + "-0-1.bak"}) {
            test::writeBytes(folder / name, "[A]\n");
        }
        // An hour-old file is removed although its number belongs to a running process; only the
        // fresh one beside it stays. A living number alone therefore does not protect a temporary
        // file.
        std::filesystem::last_write_time(folder / (".Trelvino.ini.tmp-" + running + "-0-2"),
                                         hourAgo);
        if (atStart) {
            removeLeftoverTemporaries(folder / "Trelvino.ini");
        } else {
            updateIniFile(folder / "Trelvino.ini",
                          [](IniDocument& d) { writeFlag(d, "A", "k", true); });
        }
        // What stays: a name with an ending after the numbers, one with "x" in place of a number,
        // the fresh file of the running process, and one that belongs to another ini file. The
        // file with this process's own number is gone.
        Names expected = {
            ".Trelvino.ini.tmp-" + ended + "-0-1.bak", ".Trelvino.ini.tmp-" + ended + "-x",
            ".Trelvino.ini.tmp-" + running + "-0-1", ".andere.ini.tmp-" + ended + "-0-1"};
        // Only the save writes the settings file; clearing at the start must not create it.
        if (!atStart) {
            expected.push_back("Trelvino.ini");
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folder.names(), expected) << (atStart ? "at start" : "at a save");
    }
}

// What the first activation finds: a file, none, or one that exists but
// cannot be read (then it is told apart from a missing one).
TEST(ReadFile, TellsAFileThatCannotBeReadFromAMissingOne) {
    test::ScratchFolder folder;
    test::writeBytes(folder / "da.ini", "[A]\nk=1\n");
    std::filesystem::create_directory(folder / "Ordner.ini");
    // The link exists but its target does not, which counts as missing and not as unreadable.
    std::filesystem::create_symlink("weg.ini", folder / "Link.ini");
    {
        // Larger than any settings file is read (sparse: takes no disk).
        const int fd = ::open((folder / "riesig.ini").c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        // One byte over maxFileBytes is enough to be refused; ftruncate sets the size without
        // writing any data.
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(IniDocument::maxFileBytes) + 1), 0);
        ::close(fd);
    }
    using State = IniDocument::FileState;
    const struct {
        const char* name;
        State state;
    } cases[] = {{"da.ini", State::Read},
                 {"fehlt.ini", State::Missing},
                 {"Link.ini", State::Missing},
                 {"Ordner.ini", State::Unreadable},
                 {"riesig.ini", State::Unreadable}};
    for (const auto& c : cases) {
        const IniDocument::Loaded loaded = IniDocument::read(folder / c.name);
        EXPECT_EQ(loaded.state, c.state) << c.name;
        // Both failing states come with a document that holds no keys, so callers must look at the
        // state to tell why.
        EXPECT_EQ(loaded.document.value("A", "k"),
                  c.state == State::Read ? std::optional<std::string>("1") : std::nullopt)
            << c.name;
    }
    // An update must not go on from the empty document, or the save would replace the large file
    // with just the new keys.
    EXPECT_EQ(writeErrorMessage([&] { IniDocument::loadForUpdate(folder / "riesig.ini"); }),
              expectedMessage(folder / "riesig.ini"));
}

// AddressSanitizer's allocator ends the process when memory runs out, where
// the plain one lets the allocation throw.
#if defined(__SANITIZE_ADDRESS__)
#define TRELVINO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC defines __SANITIZE_ADDRESS__, Clang answers through __has_feature. The test for it is nested
// because a compiler without __has_feature could not parse the call in the same condition.
#define TRELVINO_ADDRESS_SANITIZER 1
#endif
#endif

// Out of memory while reading: the file counts as unreadable, and the save
// leaves it alone. Run in a child process whose memory is limited.
TEST(ReadFile, OutOfMemoryCountsAsUnreadable) {
#ifdef TRELVINO_ADDRESS_SANITIZER
    GTEST_SKIP() << "under AddressSanitizer running out of memory ends the process";
#endif
    test::ScratchFolder folder;
    const auto file = folder / "Trelvino.ini";
    // 48 MB of empty lines and then 8 bytes of real content, far more than the 16 MB the child may
    // still take.
    test::writeBytes(file, std::string(48 << 20, '\n') + "[A]\nk=1\n");
    // The child lowers its hard limit as well, which cannot be undone, so this must not happen in
    // the test process.
    const pid_t child = ::fork();
    if (child == 0) {
        // The first number in statm is the program's whole address space in pages, the same
        // quantity RLIMIT_AS limits.
        long pages = 0;
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1) {
            ::_exit(3);
        }
        std::fclose(statm);
        // Room for the program as it is and 16 MB more: too little for the file.
        const rlim_t limit = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (16 << 20);
        const rlimit rl{limit, limit};
        ::setrlimit(RLIMIT_AS, &rl);
        // Reading must report the state and not let bad_alloc out, which would end the child
        // without its exit code.
        const bool unreadable = IniDocument::read(file).state == IniDocument::FileState::Unreadable;
        bool refused = false;
        try {
            // The save must refuse rather than write k=0 into a document that was never read.
            updateIniFile(file, [](IniDocument& d) { writeFlag(d, "A", "k", false); });
        } catch (const SettingsWriteError&) {
            refused = true;
        }
        ::_exit(unreadable && refused ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    // False when a signal ended the child, for example after an uncaught exception.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: read or save went on; 3: no /proc";
    // The size shows that the refused save left the file whole: 50331648 line ends and the 8 bytes
    // after them.
    EXPECT_EQ(test::readBytes(file).size(), (48u << 20) + 8);
}

// load reads a folder as an empty document, but before a save the same place must give the write
// error.
TEST(LoadForUpdate, RefusesAFileItCannotRead) {
    test::ScratchFolder folder;
    std::filesystem::create_directory(folder / "Trelvino.ini");
    EXPECT_EQ(writeErrorMessage([&] { IniDocument::loadForUpdate(folder / "Trelvino.ini"); }),
              expectedMessage(folder / "Trelvino.ini"));
}

} // namespace
} // namespace trelvino::settings
