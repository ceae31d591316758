// The probe's command language: one command line in, one answer line out,
// over the same number and tool code the window uses. Fields are separated
// by one TAB; the answer is "OK<TAB>result" or "ERROR<TAB>message".
#pragma once

#include <string>
#include <string_view>

namespace trelvino::probe {

// What the probe remembers between commands.
struct ProbeState {
    char separator = '.'; // the decimal separator; main() starts it at the user's
};

// Runs one command line (without its line break). Never throws.
std::string runProbeCommand(ProbeState& state, std::string_view line);

} // namespace trelvino::probe
