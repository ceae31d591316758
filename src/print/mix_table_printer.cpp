// Printing the fuel mix table with Qt: the printer is chosen here, the page
// is drawn by the layout on a painter canvas, whose lifetime is the print
// document's.
#include "print/mix_table_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "print/mix_table.h"
#include "print/painter_canvas.h"
#include "print/printer_error.h"

namespace trelvino::print {

namespace {

constexpr double mmPerInch = 25.4;

// An error thrown while drawing leaves through the canvas's destructor,
// which ends the document first, so the error box never appears while a
// document is open.
//
// Draws on the whole paper and places the page origin at the printable
// area's corner itself: with Qt's own printable-area origin the margins
// are rounded to whole points and then to device pixels, which shifts the
// page by up to 0.2 mm.
void printOn(QPrinter& printer, const std::string& subject, const MixTableTexts& texts,
             char separator, PrintReport* report) {
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    printer.setFullPage(true);
    const QPointF origin(margins.left() * printer.logicalDpiX() / mmPerInch,
                         margins.top() * printer.logicalDpiY() / mmPerInch);
    PainterCanvas canvas(printer, origin, subject);
    if (report) {
        const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        report->originXMm = margins.left();
        report->originYMm = margins.top();
        report->paperWidthMm = paper.width();
        report->paperHeightMm = paper.height();
        report->resolution = printer.resolution();
        report->trace = {};
        TracingCanvas tracing(canvas, report->trace);
        drawMixTable(tracing, texts, separator);
    } else {
        drawMixTable(canvas, texts, separator);
    }
    canvas.finish();
}

} // namespace

void printMixTable(const MixTableTexts& texts, char separator, PrintReport* report) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw PrinterError(noDefaultPrinterMessage);
    QPrinter printer(info, QPrinter::HighResolution);
    // The page's origin is the corner of the printer's printable area: its
    // own smallest margins, not the margins Qt proposes by default.
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(layout.minimumMargins());
    printer.setPageLayout(layout);
    printer.setDocName(QString());
    const std::string name = info.printerName().toStdString();
    if (report)
        report->printer = name;
    printOn(printer, "Der Drucker „" + name + "“", texts, separator, report);
}

void printMixTableToPdf(const MixTableTexts& texts, char separator, const std::string& path,
                        PrintReport* report) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    printer.setDocName(QString());
    if (report)
        report->printer = path;
    printOn(printer, "Die PDF-Datei „" + path + "“", texts, separator, report);
}

} // namespace trelvino::print
