// The probe's settings-file commands, for tests that drive the program from
// outside:
//   ini-get    FILE SECTION KEY DEFAULT   the text value
//   ini-getint FILE SECTION KEY DEFAULT   the whole-number value
//   ini-set    FILE SECTION KEY VALUE     sets the text value, answers OK
// Fields are separated by tabs; a failure answers "ERROR<TAB>message".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trelvino::settings {

// The answer line (without line end) to a command given as its fields,
// the command name first; nothing when it is not one of these commands.
std::optional<std::string> runIniProbeCommand(const std::vector<std::string>& fields);

} // namespace trelvino::settings
