// The help window's texts, one per tool, line by line.
#pragma once

#include <span>

namespace trelvino::dialogs {

// The lines of the help text of a tool (0 thrust line, 1 fuel mix,
// 2 fuel consumption), without line ends. Blanks at a line's end belong to
// the line.
std::span<const char* const> helpTextLines(int tool);

} // namespace trelvino::dialogs
