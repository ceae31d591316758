// The fuel an engine runs on and its working principle: the choices the fuel
// mix and fuel consumption tools, the printout and the settings file share.
// Plain enumerations, so that each of those layers may use them; and the
// fuel mix's total-price caption, which the printout reads back.
#pragma once

#include <string_view>

namespace trelvino::engine {

enum class Fuel { Methanol = 0, Benzin = 1 };           // item index of a fuel group
enum class Principle { TwoStroke = 0, FourStroke = 1 }; // item index of the principle group

// The total-price label reads this, then the total.
inline constexpr std::string_view totalPricePrefix = "Gesamtpreis: ";

} // namespace trelvino::engine
