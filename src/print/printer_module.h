// The printer back end is a module of its own beside the program
// (trelvino-printer.so), loaded when the user first prints: Qt's print
// support and the printer's set-up then cost the program's start nothing.
#pragma once

#include <string>

#include "print/mix_table_texts.h"
#include "print/print_control.h"

namespace trelvino::print {

// The module's file name and its entry, printMixTable's counterpart.
inline constexpr const char* printerModuleFile = "trelvino-printer.so";
inline constexpr const char* printerModuleEntry = "trelvinoPrintMixTable";
using PrinterModuleEntry = void (*)(const MixTableTexts& texts, char separator,
                                    PrintControl& control);
// Its second entry, saveMixTablePdf's counterpart.
inline constexpr const char* pdfModuleEntry = "trelvinoSaveMixTablePdf";
using PdfModuleEntry = void (*)(const MixTableTexts& texts, char separator, const std::string& path,
                                PrintControl& control);

} // namespace trelvino::print
