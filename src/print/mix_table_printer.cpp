// Printing the fuel mix table: the page is drawn by the layout on a
// painter canvas into a PDF in memory, and the printer gets it as one job
// through the print server. Qt's print support is not used: the sheet
// comes from the printer's own defaults, and the job's fate is the
// server's answer, which is checked.
#include "print/mix_table_printer.h"

#include <exception>
#include <string>

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "numbers/errors.h"
#include "numbers/translation.h"
#include "print/canvas_extent.h"
#include "print/cups_destination.h"
#include "print/mix_table.h"
#include "print/painter_canvas.h"
#include "print/printer_error.h"

namespace trelvino::print {

namespace {

constexpr double mmPerInch = 25.4;
constexpr double pointsPerInch = 72.0;

// Lays the writer's page out as the sheet: the whole paper, turned as the
// page is read, with the page origin placed at the printable area's corner
// by the canvas itself (Qt's own margins are rounded to whole points and
// then to device pixels, which would shift the page by up to 0.2 mm).
void setUp(QPdfWriter& writer, const PageSetup& page) {
    // The paper exactly as the printer states it, in the whole points a
    // PDF page has: a near standard size would be taken for the standard
    // one (A5 is 421 pt wide in the printer's terms, 420 pt in Qt's), and
    // the print server would then centre the page on the paper.
    const double fedWidth = page.landscape ? page.heightMm : page.widthMm;
    const double fedLength = page.landscape ? page.widthMm : page.heightMm;
    const QSize points(qRound(fedWidth * pointsPerInch / mmPerInch),
                       qRound(fedLength * pointsPerInch / mmPerInch));
    writer.setPageLayout(
        QPageLayout(QPageSize(points, QString(), QPageSize::ExactMatch),
                    page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                    QPageLayout::Millimeter));
    writer.setResolution(page.resolution);
    writer.setTitle(QString()); // the document's name is left empty
}

} // namespace

std::exception_ptr drawMixTablePage(QPdfWriter& writer, const PageSetup& page,
                                    const std::string& destination, const std::string& subject,
                                    const MixTableTexts& texts, char separator,
                                    PageWatcher* watcher) {
    setUp(writer, page);
    const QPointF origin(page.leftMm * page.resolution / mmPerInch,
                         page.topMm * page.resolution / mmPerInch);
    PainterCanvas canvas(writer, origin, subject);
    // Measured first: how far the page reaches decides its scale.
    ExtentCanvas extent(canvas);
    try {
        drawMixTable(extent, texts, separator);
    } catch (const numbers::ConversionError&) {
    }
    constexpr double unitsPerMm = 10;
    const double scale =
        fitScale(extent.right(), extent.bottom(), page.printableWidthMm * unitsPerMm,
                 page.printableHeightMm * unitsPerMm);
    canvas.setScale(scale);
    // The reverse turns are drawn half round here: a reverse portrait page
    // comes out upside down, a reverse landscape page (turned a quarter
    // anticlockwise onto the paper by the server like any page wider than
    // the paper) turned a quarter clockwise.
    if (page.upsideDown)
        canvas.turnUpsideDown();
    if (watcher)
        watcher->pageSet(destination, page, scale);
    std::exception_ptr error;
    try {
        drawMixTable(watcher ? watcher->canvasFor(canvas) : canvas, texts, separator);
    } catch (const numbers::ConversionError&) {
        error = std::current_exception();
    }
    canvas.finish();
    return error;
}

void printMixTable(const MixTableTexts& texts, char separator, PageWatcher* watcher,
                   PrintControl* control) {
    PrintControl bounded;
    PrintControl& bounds = control ? *control : bounded;
    const CupsDestination printer = CupsDestination::defaultPrinter(bounds);
    const PageSetup page = printer.page();
    // Only the drawing uses the toolkit, between two talks with the server;
    // the server gets plain bytes, so a thread still waiting for it when the
    // program ends holds nothing of the toolkit.
    std::string pdf;
    std::exception_ptr error;
    const bool drawn = bounds.toolkit.runIfOpen([&] {
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            error = drawMixTablePage(
                writer, page, printer.name(),
                text::substitute(text::translate("Drucken", "Der Drucker „%1“"), {printer.name()}),
                texts, separator, watcher);
        }
        pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    });
    if (!drawn)
        throw PrintCancelled();
    printer.print(pdf);
    if (error)
        std::rethrow_exception(error);
}

} // namespace trelvino::print
