// Saving the fuel mix table as a PDF file: the page the printout draws, for
// users without a printer and for keeping it.
#pragma once

#include <chrono>
#include <string>

#include "numbers/errors.h"
#include "print/mix_table_printer.h"

namespace trelvino::print {

// The time the print server has to name the default printer's paper before
// the locale's paper is taken.
inline constexpr std::chrono::seconds paperQueryBound{3};

// "nach <path> kann nicht geschrieben werden", as for the settings file.
class PdfWriteError : public numbers::Error {
public:
    explicit PdfWriteError(const std::string& path);
};

// The sheet the file is laid out on: the default printer's page (paper,
// printable area, orientation, resolution) when the print server names
// one within paperQueryBound (and the control's deadline), else the
// locale's paper (localeSheet) with the whole sheet printable.
// PrintCancelled when the control is cancelled meanwhile.
PageSetup pdfSheet(PrintControl& control);

// Draws the table on pdfSheet's page exactly as printMixTable does, into a
// PDF document titled for the table with the program (the texts' title) as
// its creator, and writes it to the path in one step: the file is either
// the whole new document or, after any failure, the one it was before.
// - PdfWriteError naming the path when it cannot be written;
// - numbers::ConversionError when a methanol share is not a number (no
//   file is written);
// - PrintCancelled when the control is cancelled before the file is
//   complete (no file is written).
// The toolkit is used only through the control's gate; it may run on any
// thread.
void saveMixTablePdf(const MixTableTexts& texts, char separator, const std::string& path,
                     PageWatcher* watcher = nullptr, PrintControl* control = nullptr);

} // namespace trelvino::print
