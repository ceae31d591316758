// Printing the fuel mix table with Qt: on the system's default printer, or
// into a PDF file.
#pragma once

#include <string>

#include "print/canvas_trace.h"
#include "print/mix_table_texts.h"

namespace trelvino::print {

// Where the page went, for checks of a printout: the printable area's
// top-left corner (the origin of the page units) on the paper, the paper's
// size, and the trace of what was drawn.
struct PrintReport {
    std::string printer;
    double originXMm = 0;
    double originYMm = 0;
    double paperWidthMm = 0;
    double paperHeightMm = 0;
    int resolution = 0; // device pixels per inch
    PageTrace trace;
};

// Prints the table on the default printer with that printer's own paper,
// orientation and resolution, without any dialog; a QGuiApplication must
// exist. The document is started and ended within the call, also when it
// throws:
// - PrinterError "Zur Zeit ist kein Standard-Drucker gewählt" when no
//   default printer is chosen (nothing is started), or another
//   PrinterError when the printer fails;
// - numbers::ConversionError when the methanol mix's nitromethane or
//   additive share is not a number; the sheet then carries the title alone.
// When report is given it receives the page's geometry.
void printMixTable(const MixTableTexts& texts, char separator, PrintReport* report = nullptr);

// The same page written into a PDF file (A4 portrait, 10 mm margins).
void printMixTableToPdf(const MixTableTexts& texts, char separator, const std::string& path,
                        PrintReport* report = nullptr);

} // namespace trelvino::print
