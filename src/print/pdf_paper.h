// The sheet of a mix table saved as a PDF file when no printer says which:
// the paper of the user's locale, Letter or A4.
#pragma once

#include "print/page_setup.h"

namespace trelvino::print {

// The whole sheet printable, the page origin at its top-left corner, for
// the locale's paper size in whole millimetres (as the C library states
// it): US Letter for 216 x 279, A4 for every other size.
PageSetup localeSheet(int paperWidthMm, int paperHeightMm);

} // namespace trelvino::print
