// The fuel an engine runs on and its working principle, as the fuel mix and
// fuel consumption tools, the printout and the settings file know them.
#pragma once

namespace trelvino::calc {

enum class Fuel { Methanol = 0, Benzin = 1 };           // item index of a fuel group
enum class Principle { TwoStroke = 0, FourStroke = 1 }; // item index of the principle group

} // namespace trelvino::calc
