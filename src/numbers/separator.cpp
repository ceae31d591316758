// The user's decimal symbol, from the numeric locale of the environment.
#include "numbers/separator.h"

#include <langinfo.h>
#include <locale.h>

namespace trelvino::numbers {

char userDecimalSeparator() {
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr))
        return '.';
    char separator = '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0' &&
        static_cast<unsigned char>(radix[0]) < 0x80)
        separator = radix[0];
    freelocale(user);
    return separator;
}

} // namespace trelvino::numbers
