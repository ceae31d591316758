// The default paper a printer description (PPD) states: its
// *DefaultPageSize, with the size from *PaperDimension and the unprintable
// edges from *ImageableArea, or for a custom size ("Custom.100x150mm") its
// own figures and the edges from *HWMargins.
#pragma once

#include <optional>
#include <string_view>

#include "print/page_setup.h"

namespace trelvino::print {

// Nothing when the description names no default size or its figures are
// missing or not numbers.
std::optional<Media> ppdDefaultMedia(std::string_view ppd);

// A custom size's name, "Custom.WxH" with an optional unit (pt, in, cm,
// mm, m, ft; points without one), as the paper's width and length in mm.
std::optional<Media> customPageSize(std::string_view name);

} // namespace trelvino::print
