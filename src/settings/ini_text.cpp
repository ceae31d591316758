// Decoding, name comparison, value quoting and line-break removal.
#include "settings/ini_text.h"

#include <cstdint>

#include "settings/ini_encoding.h"

namespace trelvino::settings {
namespace {

// Length of the UTF-8 sequence that starts at text[i], or 0 when the bytes
// there are not a well-formed sequence.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    // Read as unsigned: where char is signed, a byte such as 0xE9 would be negative and fail the
    // range tests below.
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    std::size_t length = 0;
    std::uint8_t low = 0x80; // allowed range of the second byte
    std::uint8_t high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // C0 and C1 are left out of this range because they could only start overlong forms of
        // ASCII characters.
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong
        if (lead == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, before the lines below read its
    // further bytes.
    if (i + length > text.size())
        return 0;
    // The narrowed range does its work here: E0 80 80 fails because 80 is below A0, and ED A0 80
    // fails because A0 is above 9F.
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isQuote(char c) {
    return c == '"' || c == '\'';
}

// Only A to Z change, whatever the locale, so the bytes of UTF-8 characters beyond ASCII pass
// through untouched.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// The choice falls on all the bytes at once: a single stray byte makes every other one read as
// Windows-1252 too, so a valid C3 A9 elsewhere becomes two characters. decodeMixedText decides
// byte by byte instead.
std::string decodeText(std::string_view bytes) {
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes)
        appendUtf8(text, fromWindows1252(static_cast<unsigned char>(c)));
    return text;
}

std::string decodeMixedText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequenceLength(bytes, i);
        if (length == 0) {
            // Just one byte is consumed, so a valid sequence right after a stray byte is still
            // found. C3 A9 E9 gives é twice: the first pair is copied, and the last byte, a lead
            // with nothing after it, is converted.
            appendUtf8(text, fromWindows1252(static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            text.append(bytes, i, length);
            i += length;
        }
    }
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view readValueText(std::string_view afterEquals) {
    std::string_view value = trimBlanks(afterEquals);
    // The size test keeps a lone quote as the value, since one character would otherwise count as
    // both ends of a pair. Blanks inside the quotes stay, as trimming came first.
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

std::string encodeValue(std::string_view value) {
    // Quotes inside need no escaping because reading removes just the outer pair: 'a' is written
    // as "'a'" and reads back with its single quotes.
    const bool needsQuotes = !value.empty() && (isBlank(value.front()) || isBlank(value.back()) ||
                                                isQuote(value.front()) || isQuote(value.back()));
    if (!needsQuotes)
        return std::string(value);
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted += '"';
    quoted += value;
    quoted += '"';
    return quoted;
}

std::string withoutLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // CR LF gives one blank, while LF CR gives two.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // the LF that follows stands for the pair
        out += c == '\r' || c == '\n' || c == '\0' ? ' ' : c;
    }
    return out;
}

// Counts every byte that is not a continuation byte and cuts just before the character that would
// exceed the limit, so none is split: "aéb" with a limit of 2 keeps three bytes. The result views
// the caller's memory.
std::string_view firstCharacters(std::string_view text, std::size_t maxCharacters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<std::uint8_t>(text[i]) & 0xC0) != 0x80) {
            if (count == maxCharacters)
                return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

} // namespace trelvino::settings
