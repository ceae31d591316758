// Printing the fuel mix table on the default printer from the program,
// through the printer module that lies beside it.
#pragma once

#include <string>

#include <QFunctionPointer>

#include "print/mix_table_texts.h"
#include "print/print_control.h"
#include "print/printer_module.h"

namespace trelvino::print {

// As printMixTable. The module is loaded on the first call and stays
// loaded; a PrinterError naming it is thrown when it cannot be loaded
// (with the loader's reason: missing, a library it needs missing, a wrong
// build) or is not the program's (no entry), and nothing is printed.
// The control bounds and cancels it (see printMixTable); it may run on any
// thread.
void printOnDefaultPrinter(const MixTableTexts& texts, char separator, PrintControl& control);

// As saveMixTablePdf (see mix_table_pdf.h), through the same module, loaded
// and bounded as above.
void savePdfThroughModule(const MixTableTexts& texts, char separator, const std::string& path,
                          PrintControl& control);

// The entry of the module at the path, which stays loaded; the
// PrinterErrors above when it cannot be loaded or is not the program's.
PrinterModuleEntry loadPrinterModule(const std::string& path);
// Any of its entries by name, as above.
QFunctionPointer loadPrinterModuleEntry(const std::string& path, const char* name);

} // namespace trelvino::print
