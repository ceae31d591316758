// The fuel an engine runs on and its working principle: the choices the fuel
// mix and fuel consumption tools, the printout and the settings file share.
// Plain enumerations, so that each of those layers may use them.
#pragma once

namespace trelvino::engine {

enum class Fuel { Methanol = 0, Benzin = 1 };           // item index of a fuel group
enum class Principle { TwoStroke = 0, FourStroke = 1 }; // item index of the principle group

} // namespace trelvino::engine
