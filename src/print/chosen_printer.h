// The user's own printer choices on this machine, read where the print
// client reads them: the default printer from the variables LPDEST and
// PRINTER, then from the "Default" line of the user's own options file
// (~/.cups/lpoptions), then from that of the machine's (lpoptions in the
// print client's configuration folder); and the options set in those
// files for a printer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The options the user set for a printer (its instance, or the printer
// itself when the instance is empty), as the texts after the printer's name
// on its "Dest" and "Default" lines ("PageSize=A5 copies=2"): the
// machine's file first, then the user's own, each in its order, so that a
// later one overrides an earlier one. Names compare without regard to case.
std::vector<std::string> userOptionTexts(std::string_view printer, std::string_view instance);

// The same lines of one options file's text.
std::vector<std::string> optionTextsInFile(std::string_view text, std::string_view printer,
                                           std::string_view instance);

} // namespace trelvino::print
