// The process-wide "C" locale_t.
#include "numbers/c_locale.h"

#include <cstdlib>

namespace trelvino::numbers {

locale_t cLocale() {
    static const locale_t c = [] {
        locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (made == static_cast<locale_t>(nullptr))
            std::abort(); // "C" always exists; without it no number can be read
        return made;
    }();
    return c;
}

} // namespace trelvino::numbers
