// The entries of the printer module: the table on the default printer, and
// the table into a PDF file.
// Errors pass to the caller as the exceptions printMixTable throws.
#include "print/printer_module.h"

#include "print/mix_table_pdf.h"
#include "print/mix_table_printer.h"

extern "C" __attribute__((visibility("default"))) void
trelvinoPrintMixTable(const trelvino::print::MixTableTexts& texts, char separator,
                      trelvino::print::PrintControl& control) {
    trelvino::print::printMixTable(texts, separator, nullptr, &control);
}

extern "C" __attribute__((visibility("default"))) void
trelvinoSaveMixTablePdf(const trelvino::print::MixTableTexts& texts, char separator,
                        const std::string& path, trelvino::print::PrintControl& control) {
    trelvino::print::saveMixTablePdf(texts, separator, path, nullptr, &control);
}
