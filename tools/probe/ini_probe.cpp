// Running the probe's ini- commands.
#include "ini_probe.h"

#include <exception>

#include "numbers/errors.h"
#include "settings/ini_file.h"
#include "settings/ini_values.h"

namespace trelvino::settings {
namespace {

// Answers a settings command in two steps: runIniProbeCommand checks the name and the number of
// fields, then run carries it out on the named file. The order matters, because run reads f[0] to
// f[4] without a check of its own. An unknown name gives nullopt, which leaves the answer to the
// caller, while a wrong count or a caught exception gives an ERROR line.
constexpr std::size_t fieldCount = 5; // command, file, section, key, value

std::string error(const std::string& message) {
    return "ERROR\t" + message;
}

std::string run(const std::vector<std::string>& f) {
    const std::string& command = f[0];
    if (command == "ini-get")
        return "OK\t" + readText(IniDocument::load(f[1]), f[2], f[3], f[4]);
    if (command == "ini-getint") {
        // Parsed before the file is loaded, so a bad default is an error even if the key has a
        // value.
        const std::optional<int> fallback = parseWholeNumber(f[4]);
        if (!fallback)
            return error("ini-getint: DEFAULT is not a whole number: " + f[4]);
        return "OK\t" + std::to_string(readInteger(IniDocument::load(f[1]), f[2], f[3], *fallback));
    }
    // Only ini-set is left here, as the caller lets no other name through.
    updateIniFile(f[1], [&f](IniDocument& document) { writeText(document, f[2], f[3], f[4]); });
    return "OK";
}

} // namespace

std::optional<std::string> runIniProbeCommand(const std::vector<std::string>& fields) {
    if (fields.empty())
        return std::nullopt;
    const std::string& command = fields[0];
    if (command != "ini-get" && command != "ini-getint" && command != "ini-set")
        return std::nullopt;
    if (fields.size() != fieldCount) {
        const char* last = command == "ini-set" ? "VALUE" : "DEFAULT";
        return error(command + " takes FILE, SECTION, KEY and " + last);
    }
    try {
        return run(fields);
    } catch (const numbers::Error& e) {
        return error(numbers::boxText(e.what())); // as the error box shows it
    } catch (const std::exception& e) {
        return error(e.what());
    }
}

} // namespace trelvino::settings
