// The default printer the user chose on this machine, read where the print
// client reads it: the variables LPDEST and PRINTER, then the "Default"
// line of the user's own options file (~/.cups/lpoptions), then that of
// the machine's (lpoptions in the print client's configuration folder).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trelvino::print {

struct ChosenPrinter {
    enum class Where { Variable, File };
    std::string name;  // as chosen, with its instance ("Q/klein")
    Where where{};     // a variable or a file
    std::string place; // the variable's name, or the file's path
};

// The user's choice, or nothing when the server's default applies.
// PRINTER=lp counts as no choice, as it does for the print client.
std::optional<ChosenPrinter> chosenPrinter();

// The printer named by the first "Default" line of an options file's text
// (the keyword in any case; blank lines and # comments skipped), with its
// instance; nothing when there is none.
std::optional<std::string> defaultInOptionsFile(std::string_view text);

} // namespace trelvino::print
