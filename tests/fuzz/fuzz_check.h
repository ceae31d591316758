// What the fuzz targets share: a failed property stops the run with a
// readable account of the input, so that libFuzzer keeps it as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace trelvino::fuzz {

// The text with every byte outside printable ASCII written as \xHH.
inline std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

// Aborts with the property's name and what was seen when it does not hold.
// The details are a text, or a function making it (only on failure).
template <typename Details>
void require(bool holds, std::string_view property, const Details& details) {
    if (holds) {
        return;
    }
    std::string text;
    if constexpr (std::is_invocable_v<Details>) {
        text = details();
    } else {
        text = details;
    }
    std::fprintf(stderr, "property failed: %.*s\n%s\n", static_cast<int>(property.size()),
                 property.data(), text.c_str());
    std::abort();
}

} // namespace trelvino::fuzz
