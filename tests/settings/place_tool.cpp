// Helper program of the settings place tests, copied into the folder the
// test makes its program folder and run there as an ordinary user.
//   place_tool where          prints the file read and the file written
//   place_tool get KEY        prints the key of section Test as read at start
//   place_tool set KEY VALUE  saves the key into section Test
#include <cstdio>
#include <string>

#include "settings/ini_file.h"

int main(int argc, char** argv) {
    using namespace trelvino::settings;
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "where" && argc == 2) {
            const SettingsPlace place = settingsPlace();
            std::printf("%s\n%s\n", place.read.c_str(), place.write.c_str());
            return 0;
        }
        if (command == "get" && argc == 3) {
            const auto value = IniDocument::load(settingsPlace().read).value("Test", argv[2]);
            std::printf("%s\n", value ? value->c_str() : "(none)");
            return 0;
        }
        if (command == "set" && argc == 4) {
            updateIniFile(settingsPlace(),
                          [&](IniDocument& file) { file.set("Test", argv[2], argv[3]); });
            return 0;
        }
    } catch (const std::exception& error) {
        std::printf("%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: place_tool where | get KEY | set KEY VALUE\n");
    return 2;
}
