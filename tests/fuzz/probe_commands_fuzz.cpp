// Fuzz target: the probe's command language. The input is a script, one
// command a line, run through one probe state as the probe program runs it;
// every command answers one line, "OK" or "ERROR" and a tab and its text.
// The settings-file commands name a file: here it is never the named one
// but, chosen by the name's first byte, a file in a private scratch folder
// (emptied before each script), a file in a folder that does not exist, or
// the scratch folder itself, so that scripts cannot reach the file system
// elsewhere and the read and write failures are answered too. libFuzzer
// ends without running exit handlers: the folder (under $TMPDIR) is left
// for the caller to remove, as tools/fuzz.sh does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "fuzz_check.h"
#include "probe_commands.h"

namespace trelvino::fuzz {
namespace {

namespace fs = std::filesystem;

struct Scratch {
    fs::path folder;
    fs::path file;
    fs::path missingFolderFile;

    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "trelvino-probe-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder = pattern;
        file = folder / "settings.ini";
        missingFolderFile = folder / "missing" / "settings.ini";
    }

    static Scratch& instance() {
        static Scratch scratch;
        return scratch;
    }

    // Empties the folder, so that every script starts without a file.
    void clear() const {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
            fs::remove_all(entry.path(), ignored);
        }
    }

    std::string fileFor(std::string_view named) const {
        switch (named.empty() ? 0 : static_cast<unsigned char>(named.front()) % 4) {
        case 1:
            return missingFolderFile.string();
        case 2:
            return folder.string();
        default:
            return file.string();
        }
    }
};

// The line with the file field of a settings-file command redirected.
std::string redirected(std::string_view line) {
    if (!line.starts_with("ini-")) {
        return std::string(line);
    }
    const std::size_t first = line.find('\t');
    if (first == std::string_view::npos) {
        return std::string(line);
    }
    const std::size_t second = line.find('\t', first + 1);
    const std::string_view named = line.substr(first + 1, second - first - 1);
    std::string out(line.substr(0, first + 1));
    out += Scratch::instance().fileFor(named);
    if (second != std::string_view::npos) {
        out += line.substr(second);
    }
    return out;
}

bool isOneAnswerLine(const std::string& answer) {
    if (answer.find('\n') != std::string::npos) {
        return false;
    }
    return answer == "OK" || answer.starts_with("OK\t") || answer.starts_with("ERROR\t");
}

} // namespace
} // namespace trelvino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trelvino::fuzz;
    Scratch::instance().clear();
    std::string_view script(reinterpret_cast<const char*>(data), size);
    trelvino::probe::ProbeState state;
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        const std::string line = redirected(script.substr(0, end));
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        const std::string answer = trelvino::probe::runProbeCommand(state, line);
        require(isOneAnswerLine(answer), "every command answers one line, OK or ERROR",
                [&] { return "command: " + escaped(line) + "\nanswer: " + escaped(answer); });
    }
    return 0;
}
