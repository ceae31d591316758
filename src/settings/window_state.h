// What the settings file keeps of the windows, and in which order it is
// read and written: the options, the main window's place and active tool,
// and the three tools' values. One list of keys (section, key, kind and the
// default a missing key gives) serves both directions; the windows fill and
// apply the state by key. The file side needs no window toolkit.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/fuel.h"
#include "numbers/checked.h"
#include "settings/ini_document.h"

namespace trelvino::settings {

enum class Kind {
    Flag,      // "1" or "0"
    SaveFlag,  // a flag that decides whether the rest of its section is written
    Integer,   // a whole number
    PlaceX,    // whole numbers whose default centres the window
    PlaceY,    //
    Number,    // a field's number, shown in the general form
    Price,     // a field's number, shown in "0.00" (default 0)
    Text,      // a field's text
    Fuel,      // "Methanol" or "Benzin"
    Principle, // 2 or 4 strokes
};

struct Key {
    std::string_view section;
    std::string_view name;
    Kind kind;
    // What a file without the key gives. The windows' own start (a first
    // start without file) mostly shows the same; where it differs, the
    // control's creation says so.
    numbers::Extended fallback = 0; // Flag, Integer, Number
    std::string_view fallbackText = {};
};

// The options section, which "save now" leaves out.
inline constexpr std::string_view optionsSection = "Optionen";

// Every key of the file, in the order of reading and writing.
inline constexpr Key windowKeys[] = {
    {"Optionen", "Tooltips", Kind::Flag, 0},
    {"Optionen", "OnTop", Kind::Flag, 1},
    {"Fenster", "Speichern", Kind::SaveFlag, 0},
    {"Fenster", "X-Position", Kind::PlaceX},
    {"Fenster", "Y-Position", Kind::PlaceY},
    {"Tools", "Speichern", Kind::SaveFlag, 0},
    {"Tools", "AktivesTool", Kind::Integer, 0},

    {"Motorzug", "Speichern", Kind::SaveFlag, 0},
    {"Motorzug", "Rumpfbreite", Kind::Number, 50},
    {"Motorzug", "Spantwinkel", Kind::Number, 3},
    {"Motorzug", "Einbaulaenge", Kind::Number, 100},

    {"Spritmix", "Speichern", Kind::SaveFlag, 0},
    {"Spritmix", "Kraftstoff", Kind::Fuel},
    {"Spritmix", "MengeMethanol", Kind::Number, 5},
    {"Spritmix", "ProzentOel", Kind::Number, 0},
    {"Spritmix", "ProzentNitro", Kind::Number, 0},
    {"Spritmix", "ProzentZusatz", Kind::Number, 0},
    {"Spritmix", "PreisMethanol", Kind::Price},
    {"Spritmix", "PreisOelMethanol", Kind::Price},
    {"Spritmix", "PreisNitro", Kind::Price},
    {"Spritmix", "PreisZusatz", Kind::Price},
    {"Spritmix", "Zusatz", Kind::Text, 0, "Zusatz"},
    {"Spritmix", "MengeBenzin", Kind::Number, 5},
    {"Spritmix", "Mischung", Kind::Number, 50},
    {"Spritmix", "PreisBenzin", Kind::Price},
    {"Spritmix", "PreisOelBenzin", Kind::Price},

    {"Verbrauch", "Speichern", Kind::SaveFlag, 0},
    {"Verbrauch", "Kraftstoff1", Kind::Fuel},
    {"Verbrauch", "Prinzip1", Kind::Principle},
    {"Verbrauch", "Hubraum1", Kind::Number, 6.5},
    {"Verbrauch", "Drehzahl1", Kind::Number, 10000},
    {"Verbrauch", "Kraftstoff2", Kind::Fuel},
    {"Verbrauch", "Prinzip2", Kind::Principle},
    {"Verbrauch", "Hubraum2", Kind::Number, 15},
    {"Verbrauch", "Drehzahl2", Kind::Number, 8000},
};

// The row of a key in windowKeys, or the row count when there is none.
constexpr std::size_t keyRow(std::string_view section, std::string_view name) {
    std::size_t row = 0;
    for (const Key& key : windowKeys) {
        if (key.section == section && key.name == name)
            return row;
        ++row;
    }
    return row;
}

constexpr bool hasKey(std::string_view section, std::string_view name) {
    return keyRow(section, name) < std::size(windowKeys);
}

// A key's value: a flag, a whole number, a field's text, a fuel or a
// principle, by the key's kind.
using Value = std::variant<bool, int, std::string, engine::Fuel, engine::Principle>;

// The value of every key in windowKeys. Field values are the texts the
// fields show.
class WindowState {
public:
    WindowState();

    // The value of a key of the list, as the type its kind holds.
    template <typename T> const T& get(std::string_view section, std::string_view name) const {
        return std::get<T>(values_[at(section, name)]);
    }
    void set(std::string_view section, std::string_view name, Value value) {
        values_[at(section, name)] = std::move(value);
    }
    // A text, never taken for a flag.
    void set(std::string_view section, std::string_view name, const char* text) {
        set(section, name, Value(std::string(text)));
    }

    const Value& value(std::size_t row) const { return values_[row]; }
    Value& value(std::size_t row) { return values_[row]; }

    // A key whose text in the file stands, not the value here: after
    // reading, a number the file holds in a form no separator reads (the
    // value is then the key's default), or a text that would not be written
    // back as the file has it (a NUL in it, or longer than the characters
    // read); for a save, a key it leaves as the file has it.
    bool keepsStoredText(std::size_t row) const { return keepsStored_[row]; }
    void setKeepsStoredText(std::size_t row, bool keeps) { keepsStored_[row] = keeps; }

private:
    // Throws std::out_of_range for a key that is not in the list.
    static std::size_t at(std::string_view section, std::string_view name);

    std::array<Value, std::size(windowKeys)> values_;
    std::bitset<std::size(windowKeys)> keepsStored_;
};

// The text a field shows for a number, price or text key that the file
// does not hold: the general form, "0.00", or the default text.
std::string defaultFieldText(const Key& key, char separator);

// Reads every key, in the file's order, with each key's reading default
// (the position defaults centre the window: half the screen minus half the
// window, truncated). Numbers come back as the fields show them: prices in
// "0.00", every other number in the general form. A number is read with
// either decimal separator (parseStoredNumber); one that neither reads
// gives its default and keeps its stored text (keepsStoredText), as does
// a text that a save would change.
WindowState readWindowState(const IniDocument& file, char separator, int defaultLeft,
                            int defaultTop);

// Sets the keys in the order of a save. The options section is skipped when
// `withOptions` is false ("save now"). A section whose save flag is off gets
// only its flag; a key that keeps its stored text is left as it is. Every
// other key is set, in this order, except that of a field
// whose text is not a number or whose value is beyond the double range:
// that key keeps the value the file has, and once every other key is set
// the first such field's error is raised (the conversion error, or the
// overflow error), so that the user sees one box for it.
void writeWindowState(IniDocument& file, const WindowState& state, bool withOptions,
                      char separator);

} // namespace trelvino::settings
