// Printing the fuel mix table on the default printer from the program,
// through the printer module that lies beside it.
#pragma once

#include <string>

#include "print/mix_table_texts.h"
#include "print/print_control.h"

namespace trelvino::print {

// As printMixTable. The module is loaded on the first call and stays
// loaded; a PrinterError naming it is thrown when it cannot be loaded
// (with the loader's reason: missing, a library it needs missing, a wrong
// build) or is not the program's (no entry), and nothing is printed.
// The control bounds and cancels it (see printMixTable); it may run on any
// thread.
void printOnDefaultPrinter(const MixTableTexts& texts, char separator, PrintControl& control);

// The same with the module at the given path (for tests).
void printOnDefaultPrinter(const MixTableTexts& texts, char separator, PrintControl& control,
                           const std::string& module);

} // namespace trelvino::print
