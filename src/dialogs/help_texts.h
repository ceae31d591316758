// The help window's texts and page captions, one per tool.
#pragma once

#include <QString>

#include "calc/tool.h"

namespace trelvino::dialogs {

// The help text of a tool in the user's language, its lines joined by line
// feeds. Blanks at a line's end belong to the line.
QString helpText(calc::Tool tool);

// The caption of a tool's help page ("Sprit mixen").
QString helpCaption(calc::Tool tool);

} // namespace trelvino::dialogs
