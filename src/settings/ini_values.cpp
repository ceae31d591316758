// Reading and writing flags, whole numbers, numbers, fuel words, principles
// and texts.
#include "settings/ini_values.h"

#include <charconv>
#include <cmath>

#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "settings/ini_text.h"

namespace trelvino::settings {
namespace {

// Writing and reading share these words, and readFuel compares them exactly, case included.
constexpr std::string_view methanolText = "Methanol";
constexpr std::string_view benzinText = "Benzin";
constexpr int twoStrokes = 2, fourStrokes = 4;

} // namespace

// Takes the whole text or nothing: "0x1F" gives 31, while "12a", "+5", a bare "0x" and an empty
// text give nothing. So does a value outside int, such as "0xFFFFFFFF", which is not wrapped to
// -1.
std::optional<int> parseWholeNumber(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        // from_chars does not accept the prefix itself, even for base 16.
        text.remove_prefix(2);
        if (text.starts_with('-'))
            return std::nullopt; // from_chars would take a sign here
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Every number but 0 counts as true, also -1; a missing key or a text such as "yes" gives the
// fallback.
bool readFlag(const IniDocument& document, std::string_view section, std::string_view key,
              bool fallback) {
    return readInteger(document, section, key, fallback ? 1 : 0) != 0;
}

int readInteger(const IniDocument& document, std::string_view section, std::string_view key,
                int fallback) {
    const std::optional<std::string> text = document.value(section, key);
    const std::optional<int> value = text ? parseWholeNumber(*text) : std::nullopt;
    return value.value_or(fallback);
}

// The user's separator goes first, so a text readable in more than one way takes the user's
// meaning. Only numbers::Error counts as a failed try; other exceptions go on to the caller.
std::optional<numbers::Extended> parseStoredNumber(std::string_view text, char separator) {
    for (const char tried : {separator, '.', ','}) {
        if (tried != separator && text.find(tried) == std::string_view::npos)
            continue; // the same reading as with the user's separator
        try {
            return numbers::readNumber(text, tried);
        } catch (const numbers::Error&) {
        }
    }
    return std::nullopt;
}

numbers::Extended readNumber(const IniDocument& document, std::string_view section,
                             std::string_view key, numbers::Extended fallback, char separator) {
    const std::optional<std::string> text = document.value(section, key);
    if (!text)
        return fallback;
    return parseStoredNumber(*text, separator).value_or(fallback);
}

engine::Fuel readFuel(const IniDocument& document, std::string_view section, std::string_view key) {
    const std::optional<std::string> text = document.value(section, key);
    // A missing key means Methanol, but a key that is present with any other text, even an empty
    // one, means Benzin.
    return !text || *text == methanolText ? engine::Fuel::Methanol : engine::Fuel::Benzin;
}

engine::Principle readPrinciple(const IniDocument& document, std::string_view section,
                                std::string_view key) {
    // A missing or unreadable value counts as two strokes, whereas any other number, 3 as well as
    // 4, gives FourStroke.
    return readInteger(document, section, key, twoStrokes) == twoStrokes
               ? engine::Principle::TwoStroke
               : engine::Principle::FourStroke;
}

std::string readText(const IniDocument& document, std::string_view section, std::string_view key,
                     std::string_view fallback) {
    const std::optional<std::string> text = document.value(section, key);
    if (!text)
        return std::string(fallback);
    // The cut applies to stored text alone; the fallback above is returned at full length.
    return std::string(firstCharacters(*text, maxTextCharacters));
}

void writeFlag(IniDocument& document, std::string_view section, std::string_view key, bool value) {
    document.set(section, key, value ? "1" : "0");
}

void writeInteger(IniDocument& document, std::string_view section, std::string_view key,
                  int value) {
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room and
    // its error needs no check.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    document.set(section, key,
                 std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

void writeNumber(IniDocument& document, std::string_view section, std::string_view key,
                 double value, char separator) {
    // Both throws come before the set, so a refused number leaves the key as it was.
    if (std::isnan(value))
        throw numbers::InvalidOperation();
    const std::string text = numbers::formatGeneral(value, separator);
    // The text is read back into a double at the next start and save; one
    // that overflows there (an infinity, or a value whose 15 digits round
    // beyond the largest double) is never written.
    if (!std::isfinite(value) ||
        !std::isfinite(static_cast<double>(numbers::readNumber(text, separator))))
        throw numbers::Overflow();
    // The text carries the caller's separator, so a later read should be given the same one;
    // parseStoredNumber falls back to '.' and ',' when it differs.
    document.set(section, key, text);
}

void writeFuel(IniDocument& document, std::string_view section, std::string_view key,
               engine::Fuel fuel) {
    document.set(section, key, fuel == engine::Fuel::Methanol ? methanolText : benzinText);
}

void writePrinciple(IniDocument& document, std::string_view section, std::string_view key,
                    engine::Principle principle) {
    // Stored as the number 2 or 4, which readPrinciple compares with the same constant.
    writeInteger(document, section, key,
                 principle == engine::Principle::TwoStroke ? twoStrokes : fourStrokes);
}

void writeText(IniDocument& document, std::string_view section, std::string_view key,
               std::string_view value) {
    // Nothing is shortened here; a text longer than maxTextCharacters is cut when readText takes
    // it back.
    document.set(section, key, value);
}

} // namespace trelvino::settings
