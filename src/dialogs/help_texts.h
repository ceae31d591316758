// The help window's texts and page captions, one per tool.
#pragma once

#include <span>

#include "calc/tool.h"

namespace trelvino::dialogs {

// The lines of the help text of a tool, without line ends. Blanks at a
// line's end belong to the line.
std::span<const char* const> helpTextLines(calc::Tool tool);

// The caption of a tool's help page ("Sprit mixen").
const char* helpCaption(calc::Tool tool);

} // namespace trelvino::dialogs
