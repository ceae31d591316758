// Watches the program's printout and keeps the report.
#include "traced_print.h"

#include <optional>

#include <QPdfWriter>
#include <QString>

#include "print/mix_table_pdf.h"

namespace trelvino::test {

namespace {

// Fills a PrintReport while the program's own printing code draws the page. That code hands the
// page's geometry to the watcher's pageSet and takes its canvas from canvasFor, which ties a
// TracingCanvas to the report's trace. Two functions forward to their namesakes in print, and the
// third draws on a QPdfWriter.
class ReportingWatcher : public print::PageWatcher {
public:
    explicit ReportingWatcher(PrintReport& report) : report_(report) {}

    void pageSet(const std::string& destination, const print::PageSetup& page,
                 double scale) override {
        report_.printer = destination;
        report_.originXMm = page.leftMm;
        report_.originYMm = page.topMm;
        report_.paperWidthMm = page.widthMm;
        report_.paperHeightMm = page.heightMm;
        report_.resolution = page.resolution;
        report_.scale = scale;
        report_.trace = {};
    }

    // A second call replaces the wrapper and ends the life of the one returned before.
    Canvas& canvasFor(Canvas& page) override { return tracing_.emplace(page, report_.trace); }

private:
    // Held by reference, so the report must outlive the watcher.
    PrintReport& report_;
    std::optional<TracingCanvas> tracing_;
};

} // namespace

void printMixTable(const print::MixTableTexts& texts, char separator, PrintReport& report,
                   print::PrintControl& control) {
    ReportingWatcher watcher(report);
    print::printMixTable(texts, separator, &watcher, &control);
}

void saveMixTablePdf(const print::MixTableTexts& texts, char separator, const std::string& path,
                     PrintReport& report, print::PrintControl& control) {
    ReportingWatcher watcher(report);
    print::saveMixTablePdf(texts, separator, path, &watcher, &control);
}

void printMixTableToPdf(const print::MixTableTexts& texts, char separator, const std::string& path,
                        PrintReport* report) {
    // A4 is 210 by 297 mm, so 10 mm margins leave 190 by 277.
    print::PageSetup a4;
    a4.leftMm = 10;
    a4.topMm = 10;
    a4.printableWidthMm = 190;
    a4.printableHeightMm = 277;
    std::optional<ReportingWatcher> watcher;
    if (report) {
        report->printer = path;
        watcher.emplace(*report);
    }
    // The returned error waits here until the block below has destroyed the writer.
    std::exception_ptr error;
    {
        QPdfWriter writer(QString::fromStdString(path));
        error = print::drawMixTablePage(writer, a4, path, "Die PDF-Datei „" + path + "“", texts,
                                        separator, watcher ? &*watcher : nullptr);
    }
    if (error)
        std::rethrow_exception(error);
}

} // namespace trelvino::test
