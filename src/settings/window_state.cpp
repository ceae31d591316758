// Reading and writing the settings file's keys, one list for both.
#include "settings/window_state.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "settings/ini_text.h"
#include "settings/ini_values.h"

namespace trelvino::settings {

namespace {

// The value a key holds before anything is read or captured.
Value emptyValue(Kind kind) {
    // The alternative chosen here must be the one that readValue returns and writeValue fetches
    // for the same kind, because std::get throws std::bad_variant_access on any other.
    switch (kind) {
    case Kind::Flag:
    case Kind::SaveFlag:
        return false;
    case Kind::Integer:
    case Kind::PlaceX:
    case Kind::PlaceY:
        return 0;
    case Kind::Fuel:
        return engine::Fuel::Methanol;
    case Kind::Principle:
        return engine::Principle::TwoStroke;
    case Kind::Number:
    case Kind::Price:
    case Kind::Text:
        break;
    }
    // Numbers and prices are held as field text, not as numbers, so they share the text
    // alternative.
    return std::string();
}

std::string numberText(numbers::Extended value, Kind kind, char separator) {
    if (kind == Kind::Price)
        return numbers::formatPattern(value, numbers::Pattern::TwoFixed, separator);
    return numbers::formatGeneral(value, separator);
}

// The result always holds the alternative that emptyValue gives for the kind. A missing or
// malformed value is no error here, as each reader falls back to a default.
Value readValue(const IniDocument& file, const Key& key, char separator, int defaultLeft,
                int defaultTop) {
    // Only the flag and integer cases use this truncated copy. A number such as Hubraum1 with its
    // default 6.5 would become 6, so the number case passes key.fallback itself.
    const auto fallback = static_cast<int>(key.fallback);
    switch (key.kind) {
    case Kind::Flag:
    case Kind::SaveFlag:
        return readFlag(file, key.section, key.name, fallback != 0);
    case Kind::Integer:
        return readInteger(file, key.section, key.name, fallback);
    case Kind::PlaceX:
        // The table's fallback is not used for the two positions, since their default depends on
        // the caller's screen and window.
        return readInteger(file, key.section, key.name, defaultLeft);
    case Kind::PlaceY:
        return readInteger(file, key.section, key.name, defaultTop);
    case Kind::Number:
    case Kind::Price:
        // Parsing and formatting again brings the stored text to the current separator: with a
        // comma as separator, a stored "6.5" is shown as "6,5".
        return numberText(readNumber(file, key.section, key.name, key.fallback, separator),
                          key.kind, separator);
    case Kind::Text:
        return readText(file, key.section, key.name, key.fallbackText);
    case Kind::Fuel:
        return readFuel(file, key.section, key.name);
    case Kind::Principle:
        return readPrinciple(file, key.section, key.name);
    }
    return emptyValue(key.kind);
}

// A number key from its field's text: read, held in double, written in the
// general form. A field that gives no number leaves its key as the file has
// it; the first such field's error is kept for the end of the save.
void writeNumberText(IniDocument& file, const Key& key, const std::string& text, char separator,
                     std::exception_ptr& firstError) {
    try {
        // Both calls stay inside the try, so that a text that does not convert and a value that
        // writeNumber refuses end the same way, with the key untouched and the save going on.
        const auto value = static_cast<double>(numbers::readNumber(text, separator));
        writeNumber(file, key.section, key.name, value, separator);
    } catch (const numbers::Error&) {
        if (!firstError)
            firstError = std::current_exception();
    }
}

// The value must hold the type of the key's kind. Only number errors are collected in firstError;
// any other exception leaves at once, with the later keys not set.
void writeValue(IniDocument& file, const Key& key, const Value& value, char separator,
                std::exception_ptr& firstError) {
    switch (key.kind) {
    case Kind::Flag:
    case Kind::SaveFlag:
        writeFlag(file, key.section, key.name, std::get<bool>(value));
        break;
    case Kind::Integer:
    case Kind::PlaceX:
    case Kind::PlaceY:
        writeInteger(file, key.section, key.name, std::get<int>(value));
        break;
    case Kind::Number:
    // Prices lose their fixed decimals here: a field showing "2.50" is stored as "2.5", and
    // numberText restores the two places on reading.
    case Kind::Price:
        writeNumberText(file, key, std::get<std::string>(value), separator, firstError);
        break;
    case Kind::Text:
        writeText(file, key.section, key.name, std::get<std::string>(value));
        break;
    case Kind::Fuel:
        writeFuel(file, key.section, key.name, std::get<engine::Fuel>(value));
        break;
    case Kind::Principle:
        writePrinciple(file, key.section, key.name, std::get<engine::Principle>(value));
        break;
    }
}

} // namespace

WindowState::WindowState() {
    // A default-constructed variant would hold a bool in every row, so each row gets its kind's
    // type before get is first used.
    for (std::size_t row = 0; row < values_.size(); ++row)
        values_[row] = emptyValue(windowKeys[row].kind);
}

std::size_t WindowState::at(std::string_view section, std::string_view name) {
    const std::size_t row = keyRow(section, name);
    // keyRow reports an unknown key as the row count, which would index past the end of values_.
    if (row == std::size(windowKeys))
        throw std::out_of_range("no settings key " + std::string(section) + "/" +
                                std::string(name));
    return row;
}

std::string defaultFieldText(const Key& key, char separator) {
    if (key.kind == Kind::Text)
        return std::string(key.fallbackText);
    // Formatted by the same function as in readValue, so a field filled from here matches one read
    // from a file without the key.
    return numberText(key.fallback, key.kind, separator);
}

WindowState readWindowState(const IniDocument& file, char separator, int defaultLeft,
                            int defaultTop) {
    WindowState state;
    for (std::size_t row = 0; row < std::size(windowKeys); ++row) {
        const Key& key = windowKeys[row];
        state.value(row) = readValue(file, key, separator, defaultLeft, defaultTop);
        if (key.kind == Kind::Number || key.kind == Kind::Price) {
            // A missing key is not marked, so a save writes its default. The separator must be the
            // one given to readValue, so that the mark is set just when the default replaced an
            // unreadable text.
            const std::optional<std::string> text = file.value(key.section, key.name);
            state.setKeepsStoredText(row, text && !parseStoredNumber(*text, separator));
        } else if (key.kind == Kind::Text) {
            // A text the file cannot hold as it is shown (a NUL in it, or
            // beyond the characters read) is not written back unasked.
            const std::optional<std::string> text = file.value(key.section, key.name);
            // A stored text of 3000 characters, for example, is read as its first 2047; the
            // comparison then differs and a save leaves the long text alone.
            const auto& shown = std::get<std::string>(state.value(row));
            state.setKeepsStoredText(row, text && withoutLineBreaks(shown) != *text);
        }
    }
    return state;
}

void writeWindowState(IniDocument& file, const WindowState& state, bool withOptions,
                      char separator) {
    std::exception_ptr firstError;
    std::string_view section;
    bool written = false; // whether the keys of this section are
    for (std::size_t row = 0; row < std::size(windowKeys); ++row) {
        const Key& key = windowKeys[row];
        // Relies on the rows of a section standing together in windowKeys, as each change of
        // section switches writing on again, except for skipped options.
        if (key.section != section) {
            section = key.section;
            written = withOptions || section != optionsSection;
        }
        if (!written || state.keepsStoredText(row))
            continue;
        writeValue(file, key, state.value(row), separator, firstError);
        // The flag itself has just been written and now decides for the rows after it, so it must
        // come first in its section. With Spritmix/Speichern off, its other keys keep what the
        // document held, until Verbrauch starts afresh.
        if (key.kind == Kind::SaveFlag)
            written = std::get<bool>(state.value(row));
    }
    // Raised only after the loop, when the document already holds all the other keys.
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace trelvino::settings
