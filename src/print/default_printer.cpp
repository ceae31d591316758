// Loads the printer module from the program's own folder or the package's
// private library folder, never from a search path, so no other file of
// that name can take its place.
#include "print/default_printer.h"

#include <QLibrary>

#include "print/module_place.h"
#include "print/printer_error.h"
#include "print/printer_module.h"

namespace trelvino::print {

namespace {

PrinterModuleEntry loadEntry(const QString& path) {
    QLibrary module(path);
    const auto entry = reinterpret_cast<PrinterModuleEntry>(module.resolve(printerModuleEntry));
    if (!entry)
        throw PrinterError("Das Druckmodul " + path.toStdString() +
                           " fehlt oder gehört nicht zu diesem Programm");
    return entry; // the module stays loaded when the QLibrary goes
}

} // namespace

void printOnDefaultPrinter(const MixTableTexts& texts, char separator, const std::string& module) {
    loadEntry(QString::fromStdString(module))(texts, separator);
}

void printOnDefaultPrinter(const MixTableTexts& texts, char separator) {
    static PrinterModuleEntry entry = nullptr;
    if (!entry)
        entry = loadEntry(printerModulePath());
    entry(texts, separator);
}

} // namespace trelvino::print
