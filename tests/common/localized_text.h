// Test tables are written with the German decimal comma; this turns such a
// text into the same text under another separator (the comma and that
// separator trade places, so "1.000" stays a text that is not a number).
#pragma once

#include <string>
#include <string_view>

namespace trelvino::test {

inline std::string localized(std::string_view text, char separator) {
    std::string out(text);
    for (char& c : out) {
        if (c == ',') {
            c = separator;
        } else if (c == separator) {
            c = ',';
        }
    }
    return out;
}

} // namespace trelvino::test
