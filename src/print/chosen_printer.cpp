// Reading the user's own printer choices out of the options files and the
// variables, for naming a default printer the server does not know and for
// telling the user's options apart from the printer's own.
#include "print/chosen_printer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <strings.h>
#include <unistd.h>
#include <utility>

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

// Calls back with the keyword and the rest of each line of an options file
// (blank lines and # comments skipped, blanks around both trimmed).
template <typename Visit> void eachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t blank = std::min(line.find_first_of(blanks), line.size());
        visit(line.substr(0, blank), trimmed(line.substr(blank)));
    }
}

// An empty view may hold no pointer at all, which strncasecmp may not get.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || strncasecmp(a.data(), b.data(), a.size()) == 0);
}

std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::optional<std::string> userFile() {
    if (auto folder = home())
        return *folder + "/.cups/lpoptions";
    return std::nullopt;
}

std::string systemFile() {
    return variable("CUPS_SERVERROOT").value_or("/etc/cups") + "/lpoptions";
}

} // namespace

std::optional<std::string> defaultInOptionsFile(std::string_view text) {
    std::optional<std::string> chosen;
    eachLine(text, [&](std::string_view keyword, std::string_view rest) {
        const std::string_view name = rest.substr(0, rest.find_first_of(blanks));
        if (!chosen && sameName(keyword, "Default") && !name.empty())
            chosen = std::string(name);
    });
    return chosen;
}

std::vector<std::string> optionTextsInFile(std::string_view text, std::string_view printer,
                                           std::string_view instance) {
    std::vector<std::string> texts;
    eachLine(text, [&](std::string_view keyword, std::string_view rest) {
        if (!sameName(keyword, "Dest") && !sameName(keyword, "Default"))
            return;
        const std::size_t end = std::min(rest.find_first_of(blanks), rest.size());
        const std::string_view name = rest.substr(0, end);
        const std::size_t slash = name.find('/');
        const std::string_view own =
            slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
        if (sameName(name.substr(0, slash), printer) && sameName(own, instance))
            texts.emplace_back(trimmed(rest.substr(end)));
    });
    return texts;
}

std::vector<std::string> userOptionTexts(std::string_view printer, std::string_view instance) {
    std::vector<std::string> texts = optionTextsInFile(fileText(systemFile()), printer, instance);
    if (const auto file = userFile())
        for (std::string& text : optionTextsInFile(fileText(*file), printer, instance))
            texts.push_back(std::move(text));
    return texts;
}

std::optional<ChosenPrinter> chosenPrinter() {
    if (auto name = variable("LPDEST"))
        return ChosenPrinter{*name, ChosenPrinter::Where::Variable, "LPDEST"};
    if (auto name = variable("PRINTER"); name && *name != "lp")
        return ChosenPrinter{*name, ChosenPrinter::Where::Variable, "PRINTER"};
    std::vector<std::string> files;
    if (auto file = userFile())
        files.push_back(*file);
    files.push_back(systemFile());
    for (const std::string& file : files)
        if (auto name = defaultInOptionsFile(fileText(file)))
            return ChosenPrinter{*name, ChosenPrinter::Where::File, file};
    return std::nullopt;
}

} // namespace trelvino::print
