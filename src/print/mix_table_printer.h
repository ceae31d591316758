// Printing the fuel mix table on the system's default printer.
#pragma once

#include <exception>
#include <string>

#include "print/canvas.h"
#include "print/mix_table_texts.h"
#include "print/page_setup.h"
#include "print/print_control.h"

class QPdfWriter;

namespace trelvino::print {

// Follows a printout from outside (the program prints without one): told
// the page and the scale it is drawn at, and handed the page's canvas, in
// whose place it may give one that passes everything on to it.
class PageWatcher {
public:
    virtual ~PageWatcher() = default;
    virtual void pageSet(const std::string& destination, const PageSetup& page, double scale) = 0;
    virtual Canvas& canvasFor(Canvas& page) = 0;
};

// Prints the table on the default printer with the user's own options for
// it (lpoptions: paper, orientation, copies, sides, ...) and else that
// printer's own paper, orientation and resolution, without any dialog; the
// job is named after the document ("Trelvino v1.3.6 – Sprit mixen"). Where the page does not
// fit the printable area, all of it is drawn shrunk about the printable
// corner until it fits (never enlarged); a QGuiApplication must
// exist while the control's toolkit gate is open; it may run on any
// thread. The page is drawn into a PDF in memory and handed to the print
// server as one job; the call returns once the server has confirmed the
// document. Every wait for the server is bounded by the control (its
// deadline, its cancellation), or by printBound.
// - PrinterError "Zur Zeit ist kein Standard-Drucker gewählt" when no
//   default printer is chosen (nothing is started), another naming the
//   printer the user chose and where (LPDEST, PRINTER, an lpoptions file)
//   when the server does not know it, another naming the print service
//   when it cannot be reached, does not answer or refuses with an HTTP
//   error;
// - PrintCancelled when the control is cancelled, or its toolkit gate is
//   closed before the page is drawn;
// - another PrinterError, naming the printer and the server's reason,
//   when the printer's settings cannot be read or the job is refused at
//   any step (nothing stays queued);
// - numbers::ConversionError when the methanol mix's nitromethane or
//   additive share is not a number; the sheet, carrying the title alone,
//   is printed first.
void printMixTable(const MixTableTexts& texts, char separator, PageWatcher* watcher = nullptr,
                   PrintControl* control = nullptr);

// Draws the table as the page into the writer (the page's sheet, its origin
// at the printable corner, shrunk to fit) and ends the document. A share
// that is not a number ends the drawing after the title; the document is
// ended all the same and the error handed back. The destination (the
// printer's name or the file's path) goes to the watcher; the subject names
// it in a PrinterError when the writer cannot begin the page.
std::exception_ptr drawMixTablePage(QPdfWriter& writer, const PageSetup& page,
                                    const std::string& destination, const std::string& subject,
                                    const MixTableTexts& texts, char separator,
                                    PageWatcher* watcher);

// The document's name, for the print job and the saved file alike: the
// printed title and the tool ("Trelvino v1.3.6 – Sprit mixen").
std::string mixTableDocumentName(const MixTableTexts& texts);

// What a PDF document says of itself (empty: the writer's own default).
struct DocumentInfo {
    std::string title;
    std::string creator;
};

struct DrawnPdf {
    std::string bytes;        // the whole document
    std::exception_ptr error; // a share that is not a number, as above
};

// The page drawn as by drawMixTablePage into a PDF document in memory,
// through the control's toolkit gate: PrintCancelled when it is closed.
DrawnPdf drawMixTablePdf(PrintControl& control, const PageSetup& page,
                         const std::string& destination, const std::string& subject,
                         const DocumentInfo& info, const MixTableTexts& texts, char separator,
                         PageWatcher* watcher);

} // namespace trelvino::print
