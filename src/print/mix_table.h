// The printed fuel mix table: the whole page drawn on a canvas.
#pragma once

#include "print/canvas.h"
#include "print/mix_table_texts.h"

namespace trelvino::print {

// Draws the page: the title, then the grid and texts of the chosen mix.
// It copies the displayed texts and computes nothing of the mix.
//
// The methanol mix reads the nitromethane and additive shares (with the
// given decimal separator) to decide which optional rows appear; when one
// of them is not a number, numbers::ConversionError is thrown after the
// title has been drawn. The caller ends its document before passing the
// error on, so the sheet carries the title alone.
void drawMixTable(Canvas& canvas, const MixTableTexts& texts, char separator);

// The total-price cell: the label's caption without the words of
// engine::totalPriceCaption around the total, in the language in use (the
// words before it removed where they first occur; a caption without them,
// as before the first computation, is printed whole).
std::string totalPriceText(const std::string& caption);

} // namespace trelvino::print
