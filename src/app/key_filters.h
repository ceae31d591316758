// The key filters of the main window's fields and the exit handler of the
// price fields: which typed characters reach a number field, Enter moving
// the focus on, and prices rewritten as currency on leaving.
#pragma once

#include "app/number_context.h"

class QWidget;
namespace trelvino::platform {
class Edit;
}

namespace trelvino::app {

class KeyFilters {
public:
    KeyFilters(QWidget* window, const NumberContext& numbers)
        : window_(window), numbers_(numbers) {}

    // Enter (13) is discarded and moves the focus on, backwards with Shift.
    void CheckEnter(char16_t& key);
    // Number fields: Backspace, digits and one decimal separator.
    void Eingabe(const platform::Edit& sender, char16_t& key);
    // Speed fields: Backspace and digits.
    void EingabeDrehzahl(char16_t& key);
    // Price fields on leaving: the number rewritten with "0.00".
    void FormatierenAlsWaehrung(platform::Edit& sender);

    // Wiring of a field to its filter.
    void attachNumber(platform::Edit* field);
    void attachSpeed(platform::Edit* field);
    void attachText(platform::Edit* field);
    void attachPrice(platform::Edit* field); // number filter and the exit rewrite

private:
    QWidget* window_;
    const NumberContext& numbers_;
};

} // namespace trelvino::app
