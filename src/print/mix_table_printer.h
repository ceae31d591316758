// Printing the fuel mix table: on the system's default printer, or into a
// PDF file.
#pragma once

#include <string>

#include "print/canvas_trace.h"
#include "print/mix_table_texts.h"
#include "print/print_control.h"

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
    double scale = 1;   // the page shrunk to fit the printable area
    PageTrace trace;
};

// Prints the table on the default printer with that printer's own paper,
// orientation and resolution, without any dialog. Where the page does not
// fit the printable area, all of it is drawn shrunk about the printable
// corner until it fits (never enlarged); a QGuiApplication must
// exist; it may run on any thread. The page is drawn into a PDF in memory
// and handed to the print server as one job; the call returns once the
// server has confirmed the document. Every wait for the server is bounded
// by the control (its deadline, its cancellation), or by printBound.
// - PrinterError "Zur Zeit ist kein Standard-Drucker gewählt" when no
//   default printer is chosen (nothing is started), another naming the
//   print service when it cannot be reached or does not answer;
// - PrintCancelled when the control is cancelled;
// - another PrinterError, naming the printer and the server's reason,
//   when the printer's settings cannot be read or the job is refused at
//   any step (nothing stays queued);
// - numbers::ConversionError when the methanol mix's nitromethane or
//   additive share is not a number; the sheet, carrying the title alone,
//   is printed first.
// When report is given it receives the page's geometry.
void printMixTable(const MixTableTexts& texts, char separator, PrintReport* report = nullptr,
                   PrintControl* control = nullptr);

// The same page written into a PDF file (A4 portrait, 10 mm margins).
void printMixTableToPdf(const MixTableTexts& texts, char separator, const std::string& path,
                        PrintReport* report = nullptr);

} // namespace trelvino::print
