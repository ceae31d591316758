// The locale's paper as a sheet for a PDF file.
#include "print/pdf_paper.h"

namespace trelvino::print {

PageSetup localeSheet(int paperWidthMm, int paperHeightMm) {
    PageSetup sheet; // A4 portrait
    if (paperWidthMm == 216 && paperHeightMm == 279) {
        sheet.widthMm = 215.9; // 8.5 x 11 inches
        sheet.heightMm = 279.4;
    }
    sheet.printableWidthMm = sheet.widthMm;
    sheet.printableHeightMm = sheet.heightMm;
    return sheet;
}

} // namespace trelvino::print
