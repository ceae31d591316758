// The default printer the user chose: the "Default" line of an options
// file, and the order in which the variables and the two files are asked,
// each case in a scratch home and configuration folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "case_name.h"
#include "print/chosen_printer.h"

namespace trelvino::print {
namespace {

// Three table-driven suites cover the default printer in an options text, the options such a text
// holds for one printer, and the order in which chosenPrinter asks its sources. The first two pass
// text straight to the function. The third has to change the process's own variables and write
// files to a scratch folder, because chosenPrinter takes no arguments. Its fixture notes the
// variables before changing them and puts them back afterwards, so one case does not affect the
// next.
struct FileCase {
    const char* name;
    const char* text;
    std::optional<std::string> chosen;
};

class DefaultInOptionsFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(DefaultInOptionsFile, FindsTheFirstDefaultLine) {
    EXPECT_EQ(defaultInOptionsFile(GetParam().text), GetParam().chosen);
}

// The keyword must be a whole word, in either case of letters: "default Q/klein" counts, "Defaults
// Q" does not. Only the name is returned, so "Default Q copies=2" gives "Q". A keyword with
// nothing but blanks after it gives no value, not an empty name. The last line may lack its line
// end.
INSTANTIATE_TEST_SUITE_P(
    Lines, DefaultInOptionsFile,
    ::testing::Values(
        FileCase{"a printer with its options", "Default Q copies=2\n", "Q"},
        FileCase{"an instance, the keyword in lower case", "default Q/klein\n", "Q/klein"},
        FileCase{"after the printers' options", "Dest Q copies=2\nDest R\nDefault R\n", "R"},
        FileCase{"the first of two", "Default Q\nDefault R\n", "Q"},
        FileCase{"blanks, a tab and CR LF", "  Default\tQ  \r\n", "Q"},
        FileCase{"a comment is skipped", "# Default X\nDefault Y", "Y"},
        FileCase{"options of printers only", "Dest Q PageSize=A5\n", std::nullopt},
        FileCase{"another keyword that begins alike", "Defaults Q\n", std::nullopt},
        FileCase{"the keyword without a printer", "Default  \n", std::nullopt},
        FileCase{"an empty file", "", std::nullopt}),
    test::CaseName());

struct OptionsCase {
    const char* name;
    const char* instance;
    // One entry for each matching line, in file order; a line without options still adds an entry,
    // an empty one.
    std::vector<std::string> texts;
};

// One file with lines for the printer, its instances and others.
constexpr const char* optionsFile = "# written by lpoptions\n"
                                    "Dest Q PageSize=A5 copies=2\n"
                                    "Dest Q/klein media=A6\n"
                                    "Dest QQ sides=two-sided-long-edge\n"
                                    "Dest R/klein copies=3\n"
                                    "Default q/KLEIN number-up=2\n"
                                    "dest Q\tprint-quality=5 \r\n"
                                    "Dest Q/klein\n";

class OptionTextsInFile : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionTextsInFile, TakesThePrintersOwnLinesInOrder) {
    EXPECT_EQ(optionTextsInFile(optionsFile, "Q", GetParam().instance), GetParam().texts);
}

// For Q itself the first and the "dest Q" line match; the tab separates, and the trailing blank
// and CR are dropped. QQ is another printer. For the instance, a Default line counts like a Dest
// line and case is ignored, so "Default q/KLEIN number-up=2" supplies the second text and the bare
// "Dest Q/klein" the empty third.
INSTANTIATE_TEST_SUITE_P(Printers, OptionTextsInFile,
                         ::testing::Values(OptionsCase{"the printer itself, not its instances",
                                                       "",
                                                       {"PageSize=A5 copies=2", "print-quality=5"}},
                                           OptionsCase{
                                               "an instance, not the printer's own lines, any case",
                                               "klein",
                                               {"media=A6", "number-up=2", ""}},
                                           OptionsCase{"an instance without lines", "gross", {}}),
                         test::CaseName());

// Variables and files as the user may have them; each null is unset or
// absent.
struct ChoiceCase {
    const char* name;
    // Null and "" are different cases: unset, and set but empty.
    const char* lpdest;
    const char* printer;
    const char* userFile;   // ~/.cups/lpoptions
    const char* systemFile; // lpoptions in the configuration folder
    std::optional<std::string> chosen;
    // Compared only when a printer is expected; in the row without one, this and the place merely
    // fill the fields.
    ChosenPrinter::Where where;
    // The files' paths depend on the scratch folder, which is not known when the table is built,
    // so the test turns these words into paths.
    const char* place; // a variable's name, or "user" or "system" for a file
};

class ChosenPrinterOrder : public ::testing::TestWithParam<ChoiceCase> {
protected:
    void SetUp() override {
        // Runs before the first change. A variable that is unset gets no entry, and so TearDown
        // leaves it unset.
        for (const char* name : saved)
            if (const char* value = std::getenv(name))
                before_.emplace_back(name, value);
        // The case name and the process number keep cases and test processes that run at the same
        // time out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("trelvino-chosen-" + test::caseName(GetParam().name) + "-" +
                   std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "home/.cups");
        std::filesystem::create_directories(folder_ / "etc");
        setOrUnset("LPDEST", GetParam().lpdest);
        setOrUnset("PRINTER", GetParam().printer);
        // Both places where an options file is looked for are moved into the scratch folder, so
        // the real files of the user and the machine cannot decide a case.
        setenv("HOME", (folder_ / "home").c_str(), 1);
        setenv("CUPS_SERVERROOT", (folder_ / "etc").c_str(), 1);
        // A null writes no file at all, which differs from an empty one. The temporary stream
        // closes at the end of the statement, so the text is on disk before the test reads it.
        if (GetParam().userFile)
            std::ofstream(userPath()) << GetParam().userFile;
        if (GetParam().systemFile)
            std::ofstream(systemPath()) << GetParam().systemFile;
    }
    void TearDown() override {
        // Everything is unset first and only the noted values are set again; otherwise a variable
        // that did not exist before would keep its scratch value.
        for (const char* name : saved)
            unsetenv(name);
        for (const auto& [name, value] : before_)
            setenv(name.c_str(), value.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }
    static void setOrUnset(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    std::string userPath() const { return (folder_ / "home/.cups/lpoptions").string(); }
    std::string systemPath() const { return (folder_ / "etc/lpoptions").string(); }

    // Serves both saving and restoring, so a variable that SetUp changes has to be listed here.
    static constexpr const char* saved[] = {"LPDEST", "PRINTER", "HOME", "CUPS_SERVERROOT"};
    std::vector<std::pair<std::string, std::string>> before_;
    std::filesystem::path folder_;
};

TEST_P(ChosenPrinterOrder, NamesThePrinterAndWhereItWasChosen) {
    const ChoiceCase& c = GetParam();
    const std::optional<ChosenPrinter> chosen = chosenPrinter();
    // An ASSERT, because the lines below dereference both values; when both are empty, the
    // agreement is the whole result.
    ASSERT_EQ(chosen.has_value(), c.chosen.has_value());
    if (!chosen) {
        return;
    }
    EXPECT_EQ(chosen->name, *c.chosen);
    EXPECT_EQ(chosen->where, c.where);
    // The conversion to std::string makes this compare characters; two const char pointers would
    // compare addresses.
    const std::string place = c.place == std::string("user")     ? userPath()
                              : c.place == std::string("system") ? systemPath()
                                                                 : c.place;
    EXPECT_EQ(chosen->place, place);
}

constexpr auto variable = ChosenPrinter::Where::Variable;
constexpr auto file = ChosenPrinter::Where::File;

// Each row drops or spoils the sources ahead of the one it expects. With PRINTER set to "lp" the
// search goes on to the user's file, and "Default C/klein" gives "C/klein", instance included. A
// user's file with only "Dest C copies=2" names no default, so the machine's file decides and
// gives "D". With no such second file, the last row ends without a printer.
INSTANTIATE_TEST_SUITE_P(
    Sources, ChosenPrinterOrder,
    ::testing::Values(ChoiceCase{"LPDEST before everything", "A", "B", "Default C\n", "Default D\n",
                                 "A", variable, "LPDEST"},
                      ChoiceCase{"PRINTER before the files", nullptr, "B", "Default C\n",
                                 "Default D\n", "B", variable, "PRINTER"},
                      ChoiceCase{"PRINTER=lp is no choice", nullptr, "lp", "Default C/klein\n",
                                 nullptr, "C/klein", file, "user"},
                      ChoiceCase{"an empty LPDEST is no choice", "", nullptr, nullptr,
                                 "Default D\n", "D", file, "system"},
                      ChoiceCase{"the user's file before the machine's", nullptr, nullptr,
                                 "Default C\n", "Default D\n", "C", file, "user"},
                      ChoiceCase{"a user's file without a default", nullptr, nullptr,
                                 "Dest C copies=2\n", "Default D\n", "D", file, "system"},
                      ChoiceCase{"no choice at all: the server's default", nullptr, nullptr,
                                 "Dest C\n", nullptr, std::nullopt, file, ""}),
    test::CaseName());

} // namespace
} // namespace trelvino::print
