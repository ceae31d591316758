// Attaching a field's key filter by its entry.
#include "app/field_table.h"

namespace trelvino::app {

// The installed handlers keep a pointer to `filters`, so it must outlive the field's key input.
void attachEntry(KeyFilters& filters, platform::Edit* field, Entry entry) {
    switch (entry) {
    case Entry::Computed:
        break;
    case Entry::Number:
        filters.attachNumber(field);
        break;
    case Entry::Price:
        // Installs the number filter too, so no attachNumber call is needed here.
        filters.attachPrice(field);
        break;
    case Entry::Speed:
        filters.attachSpeed(field);
        break;
    case Entry::Text:
        filters.attachText(field);
        break;
    }
}

} // namespace trelvino::app
