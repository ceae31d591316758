// The fuel an engine runs on and its working principle: the choices the fuel
// mix and fuel consumption tools, the printout and the settings file share.
// Plain enumerations, so that each of those layers may use them; and the
// fuel mix's total-price caption, which the printout reads back.
#pragma once

#include <string>
#include <string_view>

#include "numbers/translation.h"

namespace trelvino::engine {

enum class Fuel { Methanol = 0, Benzin = 1 };           // item index of a fuel group
enum class Principle { TwoStroke = 0, FourStroke = 1 }; // item index of the principle group

// The total-price label's text, in the user's language: %1 stands for the total.
inline std::string totalPriceCaption() {
    return text::translate("Sprit mixen", "Gesamtpreis: %1");
}

} // namespace trelvino::engine
