// The decimal separator of the user's regional settings.
#pragma once

namespace trelvino::numbers {

// The decimal symbol of the user's numeric locale (LC_ALL, LC_NUMERIC, LANG),
// or '.' when it cannot be read or is not a single ASCII character.
char userDecimalSeparator();

} // namespace trelvino::numbers
