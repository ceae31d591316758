// The key filters and the price rewrite.
#include "app/key_filters.h"

#include <QGuiApplication>

#include "numbers/number_text.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace trelvino::app {

namespace {
constexpr char16_t backspace = 8;
constexpr char16_t enter = 13;

bool isDigit(char16_t key) {
    return key >= u'0' && key <= u'9';
}
} // namespace

void KeyFilters::CheckEnter(char16_t& key) {
    if (key != enter)
        return;
    key = 0;
    const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    platform::requestFocusMove(window_, !shift);
}

void KeyFilters::Eingabe(const platform::Edit& sender, char16_t& key) {
    CheckEnter(key);
    const auto separator = static_cast<char16_t>(numbers_.separator);
    if (key != backspace && !isDigit(key) && key != separator) {
        key = 0;
        return;
    }
    // One separator per field, whatever the selection would replace.
    if (key == separator && sender.text().contains(QChar(separator)))
        key = 0;
}

void KeyFilters::EingabeDrehzahl(char16_t& key) {
    CheckEnter(key);
    if (key != backspace && !isDigit(key))
        key = 0;
}

void KeyFilters::FormatierenAlsWaehrung(platform::Edit& sender) {
    const auto value = numbers::readNumber(sender.textUtf8(), numbers_.separator);
    sender.setTextUtf8(
        numbers::formatPattern(value, numbers::Pattern::TwoFixed, numbers_.separator));
}

void KeyFilters::attachNumber(platform::Edit* field) {
    // The keypad's decimal key types the decimal separator, also where the
    // keyboard layout puts the other one on it (a US layout under German
    // regional settings).
    field->setKeypadDecimal(static_cast<char16_t>(numbers_.separator));
    field->setOnKeyPress([this, field](char16_t& key) { Eingabe(*field, key); });
}

void KeyFilters::attachSpeed(platform::Edit* field) {
    field->setOnKeyPress([this](char16_t& key) { EingabeDrehzahl(key); });
}

void KeyFilters::attachText(platform::Edit* field) {
    field->setOnKeyPress([this](char16_t& key) { CheckEnter(key); });
}

void KeyFilters::attachPrice(platform::Edit* field) {
    attachNumber(field);
    field->setOnExit([this, field] { FormatierenAlsWaehrung(*field); });
}

} // namespace trelvino::app
