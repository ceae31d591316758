// Helper program of the settings tests.
//   ini_save_loop path        prints where the settings file is
//   ini_save_loop save FILE   saves FILE over and over until it is killed;
//                             every key of one save gets the same value;
//                             prints "saved" when the first save is done
#include <cstdio>
#include <string>
#include <unistd.h>

#include "settings/ini_file.h"
#include "settings/ini_values.h"

int main(int argc, char** argv) {
    using namespace trelvino::settings;
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "path" && argc == 2) {
        std::printf("%s\n", settingsPath().c_str());
        return 0;
    }
    if (command != "save" || argc != 3) {
        std::fprintf(stderr, "usage: ini_save_loop path | save FILE\n");
        return 2;
    }
    const std::string filler(120, '#');
    for (long save = 1;; ++save) {
        const std::string value = std::to_string(::getpid()) + "/" + std::to_string(save) + filler;
        updateIniFile(argv[2], [&value](IniDocument& document) {
            for (int section = 0; section < 4; ++section) {
                for (int key = 0; key < 10; ++key) {
                    writeText(document, "Abschnitt" + std::to_string(section),
                              "Wert" + std::to_string(key), value);
                }
            }
        });
        if (save == 1) {
            std::printf("saved\n");
            std::fflush(stdout);
        }
    }
}
