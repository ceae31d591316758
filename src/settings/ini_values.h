// The kinds of values the settings file holds (flags, whole numbers,
// numbers, fuel words and texts): how each is written and how it is read,
// with the key's default for a value that is missing or malformed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/fuel.h"
#include "numbers/checked.h"
#include "settings/ini_document.h"

namespace trelvino::settings {

// Texts are read up to this many characters.
inline constexpr std::size_t maxTextCharacters = 2047;

// A whole number: decimal digits with an optional leading minus, or "0x" (or
// "0X") and hexadecimal digits; nothing else, and within the int range.
std::optional<int> parseWholeNumber(std::string_view text);

// Any whole number other than 0 is true.
bool readFlag(const IniDocument& document, std::string_view section, std::string_view key,
              bool fallback);
int readInteger(const IniDocument& document, std::string_view section, std::string_view key,
                int fallback);
// A stored number: read with the given decimal separator, else with the
// other one ("." or ","), so that a file written under other regional
// settings keeps its values (numbers are never written with group
// separators, so a text that reads with one of them means that number).
// Nothing when no separator reads it.
std::optional<numbers::Extended> parseStoredNumber(std::string_view text, char separator);
// By parseStoredNumber; a value that does not convert gives the fallback and
// raises nothing.
numbers::Extended readNumber(const IniDocument& document, std::string_view section,
                             std::string_view key, numbers::Extended fallback, char separator);
// The fuel word: methanol for exactly "Methanol" and for a missing key,
// gasoline for any other text ("Benzin").
engine::Fuel readFuel(const IniDocument& document, std::string_view section, std::string_view key);
// The principle as its number of strokes: two-stroke for 2 and for a missing
// or malformed key, four-stroke for any other whole number.
engine::Principle readPrinciple(const IniDocument& document, std::string_view section,
                                std::string_view key);
// The text, cut after maxTextCharacters characters; a present but empty
// value gives the empty text.
std::string readText(const IniDocument& document, std::string_view section, std::string_view key,
                     std::string_view fallback);

// "1" or "0".
void writeFlag(IniDocument& document, std::string_view section, std::string_view key, bool value);
// Decimal, with a minus sign when negative.
void writeInteger(IniDocument& document, std::string_view section, std::string_view key, int value);
// The general form (at most 15 significant digits) with the given separator.
// A value that text could not bring back as a double is not written: the
// overflow error for an infinity or a value whose text rounds beyond the
// double range, the invalid-operation error for NaN.
void writeNumber(IniDocument& document, std::string_view section, std::string_view key,
                 double value, char separator);
// "Methanol" or "Benzin".
void writeFuel(IniDocument& document, std::string_view section, std::string_view key,
               engine::Fuel fuel);
// 2 or 4.
void writePrinciple(IniDocument& document, std::string_view section, std::string_view key,
                    engine::Principle principle);
void writeText(IniDocument& document, std::string_view section, std::string_view key,
               std::string_view value);

} // namespace trelvino::settings
