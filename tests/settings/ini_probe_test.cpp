// The probe's ini- commands, answered line by line against one file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ini_probe.h"
#include "scratch_folder.h"

namespace trelvino::settings {
namespace {

// Runs a table of command lines through runIniProbeCommand and compares each answer in full, tab
// and error text included. The rows share one settings file and build on each other, so their
// order matters: X-Position stored as 0x1F reads back as 31, and after 12abc replaces it the same
// question gives the default -5.
TEST(IniProbe, AnswersInTurn) {
    test::ScratchFolder folder;
    const std::string file = (folder / "Trelvino.ini").string();
    // A folder that itself holds a folder stands at this path, so the save to it fails and its
    // message can be checked.
    const std::string unwritable = (folder / "Ordner").string();
    std::filesystem::create_directories(folder / "Ordner" / "innen");

    const struct {
        std::vector<std::string> fields;
        // Without a value the command is not one of the probe's, as for "get" or no fields; an
        // ini- command with a wrong number of fields still answers ERROR.
        std::optional<std::string> answer;
    } steps[] = {
        {{"ini-get", file, "Spritmix", "Zusatz", "Zusatz"}, "OK\tZusatz"},
        {{"ini-set", file, "Spritmix", "Zusatz", " \"Nitro\" = 10% ; \xC3\xB6lig "}, "OK"},
        {{"ini-get", file, "SPRITMIX", "zusatz", "Zusatz"}, "OK\t \"Nitro\" = 10% ; \xC3\xB6lig "},
        {{"ini-set", file, "Fenster", "X-Position", "0x1F"}, "OK"},
        {{"ini-getint", file, "Fenster", "X-Position", "-5"}, "OK\t31"},
        {{"ini-set", file, "Fenster", "X-Position", "12abc"}, "OK"},
        {{"ini-getint", file, "Fenster", "X-Position", "-5"}, "OK\t-5"},
        {{"ini-getint", file, "Fenster", "Y-Position", "0x10"}, "OK\t16"},
        {{"ini-getint", file, "Fenster", "Y-Position", "oben"},
         "ERROR\tini-getint: DEFAULT is not a whole number: oben"},
        {{"ini-set", file, "Fenster", "a=b", "1"}, "ERROR\tkey name cannot be stored: \"a=b\""},
        {{"ini-set", unwritable, "Fenster", "Speichern", "1"},
         "ERROR\tnach " + unwritable + " kann nicht geschrieben werden."},
        {{"ini-get", file, "Fenster"}, "ERROR\tini-get takes FILE, SECTION, KEY and DEFAULT"},
        {{"ini-set", file, "Fenster", "k", "v", "w"},
         "ERROR\tini-set takes FILE, SECTION, KEY and VALUE"},
        {{"get", file, "Fenster", "k", "v"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& step : steps) {
        // The last row has no fields, so fields[0] may be taken only after the check for empty.
        EXPECT_EQ(runIniProbeCommand(step.fields), step.answer)
            << (step.fields.empty() ? std::string() : step.fields[0]);
    }
}

} // namespace
} // namespace trelvino::settings
