// The entry of the printer module: the table on the default printer.
// Errors pass to the caller as the exceptions printMixTable throws.
#include "print/printer_module.h"

#include <QCoreApplication>

#include "numbers/translation.h"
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
