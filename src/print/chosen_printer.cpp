// Finding the user's own choice of default printer, for naming it when the
// print server does not know it.
#include "print/chosen_printer.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <strings.h>
#include <unistd.h>

namespace trelvino::print {

namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

// The user's home as the print client takes it: HOME, else the account's.
std::optional<std::string> home() {
    if (auto value = variable("HOME"))
        return value;
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir)
        return std::string(account->pw_dir);
    return std::nullopt;
}

std::optional<ChosenPrinter> fromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (auto name = defaultInOptionsFile(text))
        return ChosenPrinter{*name, ChosenPrinter::Where::File, path};
    return std::nullopt;
}

} // namespace

std::optional<std::string> defaultInOptionsFile(std::string_view text) {
    constexpr std::string_view keyword = "Default";
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.size() <= keyword.size() || line.front() == '#' ||
            strncasecmp(line.data(), keyword.data(), keyword.size()) != 0 ||
            blanks.find(line[keyword.size()]) == std::string_view::npos)
            continue;
        const std::string_view rest = trimmed(line.substr(keyword.size()));
        const std::string_view name = rest.substr(0, rest.find_first_of(blanks));
        if (!name.empty())
            return std::string(name);
    }
    return std::nullopt;
}

std::optional<ChosenPrinter> chosenPrinter() {
    if (auto name = variable("LPDEST"))
        return ChosenPrinter{*name, ChosenPrinter::Where::Variable, "LPDEST"};
    if (auto name = variable("PRINTER"); name && *name != "lp")
        return ChosenPrinter{*name, ChosenPrinter::Where::Variable, "PRINTER"};
    if (auto folder = home())
        if (auto chosen = fromFile(*folder + "/.cups/lpoptions"))
            return chosen;
    const std::string configuration = variable("CUPS_SERVERROOT").value_or("/etc/cups");
    return fromFile(configuration + "/lpoptions");
}

} // namespace trelvino::print
