// Text rules of the settings file: how its bytes are decoded, how names are
// compared, and how a value is written so that it reads back unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trelvino::settings {

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// The bytes as UTF-8 text: unchanged when they are valid UTF-8, otherwise
// read as Windows-1252 (the five bytes that code page leaves unassigned
// stand for the control characters of the same number).
std::string decodeText(std::string_view bytes);

// The bytes as UTF-8 text, sequence by sequence: every well-formed UTF-8
// sequence as it stands, every other byte as its Windows-1252 character.
// Bytes joined at an ASCII character read as each part alone does.
std::string decodeMixedText(std::string_view bytes);

// Equality of section and key names: ASCII letters match either case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// Blanks and tabs removed at both ends.
std::string_view trimBlanks(std::string_view text);

// What a key's value reads as, from the text after its "=": blanks and tabs
// trimmed at both ends, then one pair of matching surrounding quotes
// (double or single) removed.
std::string_view readValueText(std::string_view afterEquals);

// The text written after "=" for a value: the value itself, or the value in
// double quotes when reading it bare would change it (a blank, tab or quote
// at either end). readValueText gives the value back either way.
std::string encodeValue(std::string_view value);

// A line ends at CR or LF and a NUL ends the text for some readers: each
// line break (CR LF counted as one) and each NUL becomes a blank.
std::string withoutLineBreaks(std::string_view text);

// The first maxCharacters characters (code points) of UTF-8 text.
std::string_view firstCharacters(std::string_view text, std::size_t maxCharacters);

} // namespace trelvino::settings
