// The mix table printed as the program prints it, with a report of where
// the page went and what was drawn on it, for checks of a printout: on the
// default printer, or into a PDF file.
#pragma once

#include <string>

#include "canvas_trace.h"
#include "print/mix_table_printer.h"

namespace trelvino::test {

// The printable area's top-left corner (the origin of the page units) on
// the paper, the paper's size, and the trace of what was drawn.
struct PrintReport {
    std::string printer; // the printer's name or the PDF file's path
    double originXMm = 0;
    double originYMm = 0;
    double paperWidthMm = 0;
    double paperHeightMm = 0;
    int resolution = 0; // device pixels per inch
    double scale = 1;   // the page shrunk to fit the printable area
    PageTrace trace;
};

// As print::printMixTable; the report receives the page.
void printMixTable(const print::MixTableTexts& texts, char separator, PrintReport& report,
                   print::PrintControl& control);

// As print::saveMixTablePdf; the report receives the page.
void saveMixTablePdf(const print::MixTableTexts& texts, char separator, const std::string& path,
                     PrintReport& report, print::PrintControl& control);

// The same page written into a PDF file (A4 portrait, 10 mm margins).
void printMixTableToPdf(const print::MixTableTexts& texts, char separator, const std::string& path,
                        PrintReport* report = nullptr);

} // namespace trelvino::test
