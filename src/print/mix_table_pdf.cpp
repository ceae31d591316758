// The mix table into a PDF file: the printout's own drawing, a sheet from
// the printer or the locale, and a save that replaces the file in one step.
#include "print/mix_table_pdf.h"

#include <langinfo.h>

#include <algorithm>
#include <cstdint>
#include <exception>

#include <QCoreApplication>
#include <QSaveFile>
#include <QString>

#include "numbers/translation.h"
#include "print/cups_destination.h"
#include "print/pdf_paper.h"
#include "print/printer_error.h"

namespace trelvino::print {

namespace {

// The paper of the user's LC_PAPER, in whole millimetres.
int localePaper(nl_item item) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(item)));
}

} // namespace

PdfWriteError::PdfWriteError(const std::string& path)
    : numbers::Error(QCoreApplication::translate("MixTablePdf", "nach %1 kann nicht geschrieben "
                                                                "werden")
                         .arg(QString::fromStdString(path))
                         .toStdString()) {}

PageSetup pdfSheet(PrintControl& control) {
    control.deadline = std::min(control.deadline, PrintClock::now() + paperQueryBound);
    try {
        return CupsDestination::defaultPrinter(control).page();
    } catch (const PrinterError&) {
        // No printer, or none that says what it prints on.
    }
    if (control.cancelled)
        throw PrintCancelled();
    return localeSheet(localePaper(_NL_PAPER_WIDTH), localePaper(_NL_PAPER_HEIGHT));
}

void saveMixTablePdf(const MixTableTexts& texts, char separator, const std::string& path,
                     PageWatcher* watcher, PrintControl* control) {
    PrintControl bounded;
    PrintControl& bounds = control ? *control : bounded;
    const PageSetup sheet = pdfSheet(bounds);
    const DocumentInfo info{mixTableDocumentName(texts), texts.title};
    const DrawnPdf drawn =
        drawMixTablePdf(bounds, sheet, path,
                        text::substitute(text::translate("Drucken", "Die PDF-Datei „%1“"), {path}),
                        info, texts, separator, watcher);
    if (drawn.error)
        std::rethrow_exception(drawn.error);

    QSaveFile file(QString::fromStdString(path));
    const auto size = static_cast<qint64>(drawn.bytes.size());
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(drawn.bytes.data(), size) == size;
    // Cancelled while writing: the old file stays as it was.
    if (bounds.cancelled)
        throw PrintCancelled();
    if (!written || !file.commit())
        throw PdfWriteError(path);
}

} // namespace trelvino::print
