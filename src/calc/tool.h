// The program's three tools, in the order of their pages. A tool's index
// is its page's and the one the settings file keeps as the active tool.
#pragma once

#include <optional>

namespace trelvino::calc {

enum class Tool { Motorzug, Spritmix, Spritverbrauch };

// How many tools there are: one past the last one's index.
inline constexpr int toolCount = static_cast<int>(Tool::Spritverbrauch) + 1;

// The index of a tool; -1 for none.
constexpr int toolIndex(std::optional<Tool> tool) {
    return tool ? static_cast<int>(*tool) : -1;
}

// The tool of an index; none for an index that names no tool.
constexpr std::optional<Tool> toolAt(int index) {
    if (index < 0 || index >= toolCount)
        return std::nullopt;
    return static_cast<Tool>(index);
}

} // namespace trelvino::calc
