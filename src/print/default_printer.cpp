// Loads the printer module from the program's own folder or the package's
// private library folder, never from a search path, so no other file of
// that name can take its place.
#include "print/default_printer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <mutex>

#include "numbers/translation.h"
#include "print/module_place.h"
#include "print/printer_error.h"
#include "print/printer_module.h"

namespace trelvino::print {

namespace {

// Qt wraps the loader's reason as "Cannot load library PATH: (REASON)", in
// the words of Qt's German catalogue once the program has loaded it; the
// box names the module already, so only the reason is kept. Qt's text is
// named through constants: the program's own catalogue does not take it in.
std::string loaderReason(const QLibrary& module) {
    static constexpr const char* qtContext = "QLibrary";
    static constexpr const char* qtWrapper = "Cannot load library %1: %2";
    QString reason = module.errorString();
    const QString wrapper =
        QCoreApplication::translate(qtContext, qtWrapper).arg(module.fileName(), QString());
    if (reason.startsWith(wrapper))
        reason.remove(0, wrapper.size());
    if (reason.startsWith(QLatin1Char('(')) && reason.endsWith(QLatin1Char(')')))
        reason = reason.mid(1, reason.size() - 2);
    return reason.toStdString();
}

} // namespace

// Every symbol is bound at load: a module built against other libraries
// fails here, with the loader's reason, rather than ending the program
// at its first call into a missing function.
PrinterModuleEntry loadPrinterModule(const std::string& file) {
    const QString path = QString::fromStdString(file);
    QLibrary module(path);
    // Never unloaded, not even by Qt's clean-up at the program's end: a
    // printing thread may still wait in the module for a print server then.
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    // Told apart first: for a missing file the loader goes on to try other
    // names, and its reason would be about one of those.
    if (!QFileInfo::exists(path))
        throw PrinterError(
            text::substitute(text::translate("Drucken", "Das Druckmodul %1 fehlt"), {file}));
    if (!module.load())
        throw PrinterError(text::substitute(
            text::translate("Drucken", "Das Druckmodul %1 lässt sich nicht laden: %2"),
            {file, loaderReason(module)}));
    const auto entry = reinterpret_cast<PrinterModuleEntry>(module.resolve(printerModuleEntry));
    if (!entry)
        throw PrinterError(text::substitute(
            text::translate("Drucken", "Das Druckmodul %1 gehört nicht zu diesem Programm"),
            {file}));
    return entry; // the module stays loaded when the QLibrary goes
}

void printOnDefaultPrinter(const MixTableTexts& texts, char separator, PrintControl& control) {
    // Loaded once, by whichever printout comes first, through the toolkit.
    static std::mutex loading;
    static PrinterModuleEntry entry = nullptr;
    const bool loaded = control.toolkit.runIfOpen([] {
        const std::lock_guard lock(loading);
        if (!entry)
            entry = loadPrinterModule(printerModulePath().toStdString());
    });
    if (!loaded)
        throw PrintCancelled();
    entry(texts, separator, control);
}

} // namespace trelvino::print
