// The entries of the printer module: the table on the default printer, and
// the table into a PDF file.
// Errors pass to the caller as the exceptions printMixTable throws.
#include "print/printer_module.h"

#include <QCoreApplication>

#include "numbers/translation.h"
#include "print/mix_table_pdf.h"
#include "print/mix_table_printer.h"

namespace {

// The module holds its own copy of the layers without Qt: their texts, too,
// go through the catalogues the program installed.
std::string translateThroughCatalogue(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace

extern "C" __attribute__((visibility("default"))) void
trelvinoPrintMixTable(const trelvino::print::MixTableTexts& texts, char separator,
                      trelvino::print::PrintControl& control) {
    trelvino::text::setTranslator(&translateThroughCatalogue);
    trelvino::print::printMixTable(texts, separator, nullptr, &control);
}

extern "C" __attribute__((visibility("default"))) void
trelvinoSaveMixTablePdf(const trelvino::print::MixTableTexts& texts, char separator,
                        const std::string& path, trelvino::print::PrintControl& control) {
    trelvino::text::setTranslator(&translateThroughCatalogue);
    trelvino::print::saveMixTablePdf(texts, separator, path, nullptr, &control);
}
